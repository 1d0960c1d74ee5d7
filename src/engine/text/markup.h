#pragma once

#include "engine/text/text_layout.h"

namespace engine {

/// A text with its tags read: each character with the style that holds where it stands.
struct Markup {
  struct Character : TextLayout::Character {
    TextAlign align = TextAlign::Left;
    float indent = 0;
  };

  static Markup Parse(std::string_view text, const TextStyle& style, bool rich);

  std::vector<Character> characters;
  std::vector<std::string> links;
};

}  // namespace engine
