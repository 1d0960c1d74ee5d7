#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace BaseFramework::ByteUtil {

inline constexpr std::array<std::string_view, 9> SizeSuffixes = {"bytes", "KB", "MB", "GB", "TB",
                                                                 "PB",    "EB", "ZB", "YB"};

/// A byte count for people to read: 1536 is "1.5 KB". Throws `std::invalid_argument` for negative places.
std::string SizeSuffix(std::int64_t value, int decimalPlaces = 1);

}  // namespace BaseFramework::ByteUtil
