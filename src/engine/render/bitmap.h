#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace engine {

/// A colour channel as it is stored.
inline std::uint8_t ToByte(float channel) {
  return static_cast<std::uint8_t>(glm::clamp(channel, 0.f, 1.f) * 255 + 0.5f);
}

/// Pixels in memory, with straight alpha, counted from the bottom left corner as the screen's are.
class Bitmap {
 public:
  /// Transparent.
  Bitmap(int width, int height);
  /// Reads WebP, PNG or JPEG; throws if it is none of them.
  static Bitmap Decode(std::string_view bytes);

  int width() const { return _width; }
  int height() const { return _height; }

  /// These throw for a pixel outside the bitmap.
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, const Color& color);
  Bitmap Crop(int x, int y, int width, int height) const;
  /// `u` and `v` run from 0 to 1.
  Color GetPixelBilinear(float u, float v) const;

  std::string EncodeToPng() const;
  std::string EncodeToJpeg() const;

  /// Red, green, blue and alpha bytes, the top row first.
  const std::vector<std::uint8_t>& bytes() const { return _bytes; }
  std::vector<std::uint8_t>& bytes() { return _bytes; }

 private:
  std::size_t OffsetOf(int x, int y) const;

  int _width, _height;
  std::vector<std::uint8_t> _bytes;
};

}  // namespace engine
