#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/prefs.h"
#include "framework/extensions/string_extension.h"

/// Lists and 64-bit integers in the preferences, each stored as one text.
namespace BaseFramework::PlayerPrefsUtil {

inline constexpr char split = ',';

/// Empty items are kept; a missing or empty text is an empty list.
std::vector<std::string> GetStrings(std::string_view key);
/// An item that is not an integer is logged and skipped.
std::vector<int> GetInts(std::string_view key, char separator = split);
std::vector<std::vector<char>> GetChars(std::string_view key);

/// `datas` holds texts or numbers.
template <class Items = std::vector<std::string>>
void SetStrings(std::string_view key, const Items& datas, char separator = split) {
  engine::Prefs::SetString(key, StringExtension::JoinAll(datas, {&separator, 1}));
}

void SetLong(std::string_view key, std::int64_t value);
std::int64_t GetLong(std::string_view key, std::int64_t defaultValue = 0);

}  // namespace BaseFramework::PlayerPrefsUtil
