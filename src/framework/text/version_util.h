#pragma once

#include <string>
#include <string_view>

/// Dotted version numbers. A part that is missing or is not an integer counts as 0.
namespace BaseFramework::VersionUtil {

int CoverStringToInt(std::string_view str);
/// 1 when `ver1` is the greater, -1 when it is the lesser, 0 when they are equal.
int VerCompare(std::string_view ver1, std::string_view ver2);
/// Adds `count` to the part at `index`; the version unchanged when it has no such part.
std::string AddVersion(std::string_view version, int count, int index);

}  // namespace BaseFramework::VersionUtil
