/*
 * Decodes pictures into RGBA bytes, gives access to their pixels, and encodes them as PNG or JPEG.
 * WebP goes to its own library and other formats to SDL_image, whose surfaces `Own` frees. Rows
 * are stored from the top, but coordinates count from the bottom; `OffsetOf` converts between them
 * and checks the range, so pixel access and cropping go through it.
 */
#include "engine/render/bitmap.h"

#include <SDL_image.h>
#include <webp/decode.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace engine {
namespace {

constexpr int kChannels = 4;
constexpr int kJpegQuality = 85;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Own(SDL_Surface* surface) {
  if (!surface) throw std::runtime_error(SDL_GetError());
  return {surface, SDL_FreeSurface};
}

Bitmap DecodeOther(std::string_view bytes) {
  const Surface loaded =
      Own(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
  // RGBA32 means this byte order on any processor, which lets the rows be copied in one piece.
  const Surface rgba = Own(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  Bitmap bitmap(rgba->w, rgba->h);
  std::copy_n(static_cast<const std::uint8_t*>(rgba->pixels), bitmap.bytes().size(), bitmap.bytes().begin());
  return bitmap;
}

/// Calls `save(surface, stream)` and returns what it wrote.
template <class Save>
std::string Encode(const Bitmap& bitmap, Save save) {
  // The surface borrows the bitmap's pixels, so the bitmap must outlive it.
  const Surface surface = Own(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint8_t*>(bitmap.bytes().data()), bitmap.width(), bitmap.height(), 32,
      bitmap.width() * kChannels, SDL_PIXELFORMAT_RGBA32));
  std::string encoded;
  // A stream on the stack that appends to `encoded`. It has no close function, so `save` must not
  // close it; hence the 0 passed by both encoders.
  SDL_RWops stream{};
  stream.hidden.unknown.data1 = &encoded;
  stream.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return 0; };
  stream.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)
        ->append(static_cast<const char*>(data), size * count);
    return count;
  };
  if (save(surface.get(), &stream) != 0) throw std::runtime_error(SDL_GetError());
  return encoded;
}

}  // namespace

Bitmap::Bitmap(int width, int height) : _width(width), _height(height) {
  if (width <= 0 || height <= 0) throw std::invalid_argument("a bitmap needs a size");
  // Starting with a size_t makes the whole product one, so a large picture does not overflow an
  // int.
  _bytes.resize(std::size_t{kChannels} * width * height);
}

Bitmap Bitmap::Decode(std::string_view bytes) {
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  int width = 0, height = 0;
  // Reads only the header, so damage further on shows up in the decoding below.
  if (!WebPGetInfo(data, bytes.size(), &width, &height)) return DecodeOther(bytes);
  Bitmap bitmap(width, height);
  if (!WebPDecodeRGBAInto(data, bytes.size(), bitmap._bytes.data(), bitmap._bytes.size(),
                          width * kChannels)) {
    throw std::runtime_error("the picture is damaged");
  }
  return bitmap;
}

Color Bitmap::GetPixel(int x, int y) const {
  const std::uint8_t* pixel = &_bytes[OffsetOf(x, y)];
  return {pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f, pixel[3] / 255.f};
}

void Bitmap::SetPixel(int x, int y, const Color& color) {
  std::ranges::transform(std::array{color.r, color.g, color.b, color.a}, &_bytes[OffsetOf(x, y)], ToByte);
}

Bitmap Bitmap::Crop(int x, int y, int width, int height) const {
  Bitmap part(width, height);
  // Called for its check of the right edge. The loop checks only where each row starts, and a crop
  // too wide would run on into the next row.
  OffsetOf(x + width - 1, y);
  for (int row = 0; row < height; ++row) {
    std::copy_n(&_bytes[OffsetOf(x, y + row)], width * kChannels, &part._bytes[part.OffsetOf(0, row)]);
  }
  return part;
}

Color Bitmap::GetPixelBilinear(float u, float v) const {
  const Vec2 last(_width - 1, _height - 1);
  // At a width of 10, u = 0.25 gives 2.5, halfway between columns 2 and 3. The clamp keeps `high`
  // inside too, so u = 1 gives column 9.
  const Vec2 at = glm::clamp(Vec2(u * _width, v * _height), Vec2(0), last);
  const glm::ivec2 low(at), high(glm::ceil(at));
  const auto across = [&](int y) { return Lerp(GetPixel(low.x, y), GetPixel(high.x, y), at.x - low.x); };
  return Lerp(across(low.y), across(high.y), at.y - low.y);
}

std::string Bitmap::EncodeToPng() const {
  return Encode(*this, [](SDL_Surface* surface, SDL_RWops* out) { return IMG_SavePNG_RW(surface, out, 0); });
}

std::string Bitmap::EncodeToJpeg() const {
  return Encode(*this, [](SDL_Surface* surface, SDL_RWops* out) {
    return IMG_SaveJPG_RW(surface, out, 0, kJpegQuality);
  });
}

// In a bitmap of 4 by 3, pixel (1, 0) is in the last stored row: 4 * (2 * 4 + 1) = 36.
std::size_t Bitmap::OffsetOf(int x, int y) const {
  if (x < 0 || y < 0 || x >= _width || y >= _height)
    throw std::out_of_range("the pixel is outside the bitmap");
  return kChannels * (static_cast<std::size_t>(_height - 1 - y) * _width + x);
}

}  // namespace engine
