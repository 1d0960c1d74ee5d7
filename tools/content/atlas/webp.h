#pragma once

#include <string>

#include "content/art/image.h"

namespace content {

/// The image as a WebP file, with straight alpha. Alpha is kept exactly either way.
std::string EncodeWebP(const Image& image, bool lossless);

}  // namespace content
