#pragma once

#include <string>
#include <string_view>

namespace engine::Utf8 {

/// Bytes that are not UTF-8 become replacement characters.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);

}  // namespace engine::Utf8
