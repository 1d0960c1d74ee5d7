#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace BaseFramework {

/// The number patterns of `ToText`. Halves round away from zero.
std::string FormatNumber(std::int64_t number, std::string_view pattern);
std::string FormatNumber(float number, std::string_view pattern);
std::string FormatNumber(double number, std::string_view pattern);

}  // namespace BaseFramework
