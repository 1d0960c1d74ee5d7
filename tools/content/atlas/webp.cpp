/*
 * Undoes the premultiplication of every pixel and has libwebp encode the result, which arrives
 * piece by piece through a callback that appends to a string. A failure at either stage throws.
 */
#include "content/atlas/webp.h"

#include <webp/encode.h>

#include <stdexcept>

namespace content {
namespace {

constexpr float kLossyQuality = 88;
constexpr float kLosslessEffort = 30;
constexpr int kMethod = 3;

// Divides by alpha, rounding to nearest: a channel of 64 under alpha 128 becomes (64 * 255 + 64) /
// 128 = 128. Clear pixels return early, as they would divide by zero, and the cap keeps a channel
// from spilling into its neighbour.
uint32_t Straight(uint32_t premultiplied) {
  const uint32_t alpha = premultiplied >> 24;
  if (alpha == 0 || alpha == 255) return premultiplied;
  const auto channel = [&](int shift) {
    return std::min(255u, ((premultiplied >> shift & 0xFF) * 255 + alpha / 2) / alpha) << shift;
  };
  return alpha << 24 | channel(16) | channel(8) | channel(0);
}

// libwebp takes a return of 0 as a failed write and stops encoding.
int Append(const uint8_t* bytes, size_t count, const WebPPicture* picture) {
  static_cast<std::string*>(picture->custom_ptr)->append(bytes, bytes + count);
  return 1;
}

}  // namespace

std::string EncodeWebP(const Image& image, bool lossless) {
  std::vector<uint32_t> pixels;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) pixels.push_back(Straight(image.at(x, y)));
  }

  WebPConfig config;
  WebPPicture picture;
  if (!WebPConfigPreset(&config, WEBP_PRESET_DRAWING, lossless ? kLosslessEffort : kLossyQuality) ||
      !WebPPictureInit(&picture)) {
    throw std::runtime_error("libwebp is not the version this was built with");
  }
  // The preset fills in the whole configuration, so these settings must come after it.
  config.lossless = lossless;
  config.method = kMethod;

  std::string webp;
  picture.use_argb = true;
  picture.width = picture.argb_stride = image.width();
  picture.height = image.height();
  // The picture only borrows this buffer, so `pixels` must outlive the encoding.
  picture.argb = pixels.data();
  picture.writer = Append;
  picture.custom_ptr = &webp;
  const bool encoded = WebPEncode(&config, &picture);
  // Freed before the result is checked, so that the throw cannot skip it.
  WebPPictureFree(&picture);
  if (!encoded) throw std::runtime_error("an atlas page cannot be encoded");
  return webp;
}

}  // namespace content
