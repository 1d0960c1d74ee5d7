#pragma once

#include <string>
#include <string_view>

namespace content {

/// 32 hex digits that stand for these bytes.
std::string Digest(std::string_view bytes);

}  // namespace content
