#pragma once

#include <cstdint>
#include <limits>

#include "engine/render/sprite.h"
#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"

namespace engine {

class TextBrush;

/// Rich text in its object's rectangle, laid out only when it is drawn or measured. A rectangle without a
/// width or a height sets no limit that way.
///
/// The tags are `<b>`, `<size=40>` (or `80%`, `1.2em`), `<color=#C86414>`, `<align=center>`, `<link=id>`,
/// each with its closing tag; `<indent=1.3em>`, which needs none; and `<sprite=0>`, one of `sprites` or else
/// a ruled blank. Unknown and unbalanced tags show as text.
class Text : public Graphic {
 public:
  /// In templates: font (regular, bold, black, serif, serif-bold), size, minSize, align (left, center,
  /// right), valign (top, middle, bottom), wrap, spacing and lineSpacing.
  TextStyle style;
  Color shadow = Color::Clear();
  Vec2 shadowOffset{0, -2};
  /// Characters from this one on keep their place but are not drawn.
  int maxVisibleCharacters = std::numeric_limits<int>::max();

  const std::string& text() const { return _text; }
  void SetText(std::string_view text);
  /// While it is off, tags are not read.
  void set_richText(bool rich);

  /// The text without its tags; an inline sprite reads "_".
  std::string PlainText() const;
  /// Whether it does not fit its rectangle, even shrunk.
  bool overflows() const { return layout().overflows; }
  const TextLayout& layout() const;

  int characterCount() const { return static_cast<int>(layout().characters.size()); }
  /// In the space of `object().rect()`, a line high.
  Rect CharacterRect(int index) const;
  /// Lasts until the text changes.
  void SetCharacterAlpha(int index, float alpha);
  float CharacterAlpha(int index) const;
  /// The id of the link at this world point.
  std::optional<std::string> LinkAt(Vec2 world) const;

  Vec2 PreferredSize(float width) override;
  void Draw(Painter& painter, const Color& tint) override;
  void Describe(Fields& fields) override;

 private:
  /// What a cached result was worked out for.
  struct Key {
    TextStyle style;
    Vec2 box;
    bool operator==(const Key&) const = default;
  };

  TextLayout LayOut(Vec2 box) const { return TextLayout::Of({_text, style, _richText, _sprites}, box); }
  Vec2 TopLeft() const { return object().rect().At({0, 1}); }
  void Invalidate();
  bool IsBeingScaled(float scale);
  /// A shadow takes no colours from the tags.
  void Paint(TextBrush brush, const Color& plain, const std::optional<Color>& tagTint) const;

  std::string _text;
  bool _richText = true;
  std::vector<AssetPtr<Sprite>> _sprites;
  std::vector<float> _alphas;

  mutable std::optional<Key> _laidOutFor;
  mutable TextLayout _layout;
  std::optional<Key> _measuredFor;
  Vec2 _measured{0};
  float _drawnScale = 0;
  std::int64_t _drawnFrame = std::numeric_limits<std::int64_t>::min();
};

}  // namespace engine
