#pragma once

#include "content/art/image.h"

namespace content {

/// The largest box in which every pixel has this alpha, less a margin that filtering may read beyond. Empty
/// when there is none.
PixelBox FindCore(const Image& image, std::uint8_t alpha);

}  // namespace content
