#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/text/text_style.h"

namespace engine {

/// One of the game's fonts, read from the resources' folder when first needed. Main thread only.
class Typeface {
 public:
  struct Glyph {
    unsigned index = 0;  ///< 0 when there is nothing to draw.
    float advance = 0;   ///< In ems.
  };

  /// A glyph's coverage, the top row first. Good until the typeface renders the next.
  struct Picture {
    int left = 0, top = 0, width = 0, height = 0, pitch = 0;
    const std::uint8_t* rows = nullptr;
  };

  /// Throws an `AssetError` that names the file if it cannot be read.
  static Typeface& Of(Font font);
  ~Typeface();

  bool Has(char32_t code) const;
  /// A kerned glyph for each character.
  std::vector<Glyph> Shape(std::u32string_view text) const;
  /// `shift` moves it right by a fraction of a pixel.
  Picture Render(unsigned glyph, float pixelSize, float shift);

 private:
  struct Handles;

  explicit Typeface(const std::string& file);

  std::unique_ptr<Handles> _handles;
};

}  // namespace engine
