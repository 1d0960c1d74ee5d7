#include "framework/text/version_util.h"

#include <algorithm>

#include "framework/extensions/string_extension.h"

namespace BaseFramework::VersionUtil {

int CoverStringToInt(std::string_view str) { return StringExtension::ToInt(str); }

int VerCompare(std::string_view ver1, std::string_view ver2) {
  auto first = StringExtension::Split(ver1, "."), second = StringExtension::Split(ver2, ".");
  const std::size_t parts = std::max(first.size(), second.size());
  first.resize(parts);
  second.resize(parts);
  for (std::size_t i = 0; i < parts; ++i) {
    const int a = CoverStringToInt(first[i]), b = CoverStringToInt(second[i]);
    if (a != b) return a > b ? 1 : -1;
  }
  return 0;
}

std::string AddVersion(std::string_view version, int count, int index) {
  auto parts = StringExtension::Split(version, ".");
  if (index < 0 || index >= std::ssize(parts)) return std::string(version);
  parts[index] = std::to_string(std::int64_t{CoverStringToInt(parts[index])} + count);
  return StringExtension::JoinAll(parts, ".");
}

}  // namespace BaseFramework::VersionUtil
