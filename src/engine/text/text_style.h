#pragma once

namespace engine {

enum class Font { Regular, Bold, Black, Serif, SerifBold };
enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// How a text is set, where its tags do not say otherwise. Lengths are in design units.
struct TextStyle {
  Font font = Font::Regular;
  float size = 30;
  /// When above 0, a text that does not fit shrinks, down to this size.
  float minSize = 0;
  TextAlign align = TextAlign::Center;
  VerticalAlign valign = VerticalAlign::Middle;
  bool wrap = true;
  float spacing = 0;      ///< Added between letters.
  float lineSpacing = 1;  ///< A factor of the usual distance between lines.

  bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
