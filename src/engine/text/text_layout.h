#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/math.h"
#include "engine/text/text_style.h"

namespace engine {

/// A text broken into lines and placed in a box. Positions count from the box's top left corner, y up.
struct TextLayout {
  /// One character of the text without its tags; blanks, line breaks and inline sprites count.
  struct Character {
    char32_t code = 0;
    Font font = Font::Regular;
    unsigned glyph = 0;
    float size = 0;
    std::optional<Color> color;
    int sprite = -1;  ///< The number of an inline sprite.
    int link = -1;    ///< An index into `links`.
    int line = 0;
    Vec2 pen{0};  ///< Where it starts on the baseline.
    float advance = 0;

    bool visible() const { return code > U' ' && code != U'\u00A0'; }
  };

  struct Line {
    int first = 0, end = 0;  ///< Indices into `characters`.
    Rect bounds;
  };

  struct Source {
    std::string_view text;
    TextStyle style;
    bool rich = true;
    std::span<const AssetPtr<Sprite>> sprites;
  };

  /// A side of `box` that is 0 sets no limit: the text is aligned about that edge.
  static TextLayout Of(const Source& source, Vec2 box);

  Rect BoundsOf(const Character& character) const;

  std::vector<Character> characters;
  std::vector<Line> lines;
  std::vector<std::string> links;
  Vec2 size{0};
  float scale = 1;  ///< Below 1 when it shrank to fit.
  /// It leaves the box, or a word had to be broken.
  bool overflows = false;
};

}  // namespace engine
