#include "framework/storage/player_prefs_util.h"

#include "framework/log.h"

namespace BaseFramework::PlayerPrefsUtil {
namespace {

std::vector<std::string> Items(std::string_view key, char separator) {
  const std::string text = engine::Prefs::GetString(key);
  if (text.empty()) return {};
  return StringExtension::Split(text, {&separator, 1});
}

}  // namespace

std::vector<std::string> GetStrings(std::string_view key) { return Items(key, split); }

std::vector<int> GetInts(std::string_view key, char separator) {
  std::vector<int> numbers;
  for (const std::string& item : Items(key, separator)) {
    if (const auto number = StringExtension::Parse<int>(item)) {
      numbers.push_back(*number);
    } else {
      Log::E("PlayerPrefsUtil", "{0} can not parse to int, error:not a 32-bit decimal integer", item);
    }
  }
  return numbers;
}

std::vector<std::vector<char>> GetChars(std::string_view key) {
  std::vector<std::vector<char>> arrays;
  for (const std::string& item : GetStrings(key)) arrays.emplace_back(item.begin(), item.end());
  return arrays;
}

void SetLong(std::string_view key, std::int64_t value) {
  engine::Prefs::SetString(key, std::to_string(value));
}

std::int64_t GetLong(std::string_view key, std::int64_t defaultValue) {
  return StringExtension::Parse<std::int64_t>(engine::Prefs::GetString(key)).value_or(defaultValue);
}

}  // namespace BaseFramework::PlayerPrefsUtil
