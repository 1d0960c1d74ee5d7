#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/time/date_time.h"
#include "framework/text/format.h"

namespace BaseFramework {

enum class SplitOptions { None, RemoveEmptyEntries };

/// Helpers for UTF-8 texts. Only the ASCII letters have a case.
namespace StringExtension {

using BaseFramework::Format;

inline bool IsNullOrEmpty(std::string_view self) { return self.empty(); }
inline bool IsNotNullAndEmpty(std::string_view self) { return !self.empty(); }
inline bool Any(std::string_view self) { return !self.empty(); }

std::string ToLower(std::string_view self);
std::string ToUpper(std::string_view self);
std::string UppercaseFirst(std::string_view self);
std::string LowercaseFirst(std::string_view self);
bool EqualsIgnoreCase(std::string_view self, std::string_view target);
bool StartsWithIgnoreCase(std::string_view self, std::string_view target);
bool EndsWithIgnoreCase(std::string_view self, std::string_view target);

std::string Join(std::string_view self, std::string_view target, std::string_view split = {});
inline std::string Append(std::string_view self, std::string_view appendStr) { return Join(self, appendStr); }
inline std::string AddPrefix(std::string_view self, const FormatArg& prefix) {
  return Join(ToText(prefix), self);
}
inline std::string AddSuffix(std::string_view self, const FormatArg& suffix) {
  return Join(self, ToText(suffix));
}

template <class... Args>
std::string AppendFormat(std::string_view self, std::string_view appendFormat, const Args&... args) {
  return Join(self, FormatStrict(appendFormat, {FormatArg(args)...}));
}

/// The texts of all the items, with `separator` between them.
template <class Items>
std::string JoinAll(const Items& items, std::string_view separator) {
  std::string joined;
  std::string_view before;
  for (const auto& item : items) {
    joined.append(before).append(ToText(item));
    before = separator;
  }
  return joined;
}

std::string Replace(std::string_view self, std::string_view oldValue, std::string_view newValue);
std::string ReplaceIgnoreCase(std::string_view self, char oldValue, char newValue);
/// Replaces the upper-case and the lower-case form of `oldValue`; mixed case stays.
std::string ReplaceIgnoreCase(std::string_view self, std::string_view oldValue, std::string_view newValue);
std::string RemoveString(std::string_view self, std::initializer_list<std::string_view> targets);
std::string_view Trim(std::string_view self, std::string_view characters = " \t\r\n\v\f");

/// The whole text as a decimal `int`, `std::int64_t`, `float` or `double`, with an optional sign and white
/// space around it.
template <class Number>
std::optional<Number> Parse(std::string_view self);
inline int ToInt(std::string_view self, int defaultValue = 0) {
  return Parse<int>(self).value_or(defaultValue);
}
inline float ToFloat(std::string_view self, float defaultValue = 0) {
  return Parse<float>(self).value_or(defaultValue);
}
bool IsDateTime(std::string_view self, std::string_view dateFormat);
engine::DateTime ToDateTime(std::string_view self, engine::DateTime defaultValue = {});

/// The pieces between any of the `separators` characters.
std::vector<std::string> Split(std::string_view self, std::string_view separators,
                               SplitOptions options = SplitOptions::None);

/// `Split` into numbers. Throws `std::invalid_argument` for a piece that is not one.
template <class Number>
std::vector<Number> SplitTo(std::string_view self, std::string_view separators,
                            SplitOptions options = SplitOptions::None) {
  std::vector<Number> numbers;
  for (const std::string& piece : Split(self, separators, options)) {
    const auto number = Parse<Number>(piece);
    if (!number) throw std::invalid_argument("not a number: " + piece);
    numbers.push_back(*number);
  }
  return numbers;
}

/// These three count characters, not bytes.
std::string Reverse(std::string_view self);
std::string Cut(std::string_view self, int length);
std::string CutLast(std::string_view self, int length);

/// True when the regular expression matches anywhere. Throws `std::invalid_argument` for a malformed one.
bool Match(std::string_view self, std::string_view pattern);
bool HasChinese(std::string_view self);

}  // namespace StringExtension

/// Orders texts by length, and those of one length by their bytes.
struct StringLengthComparer {
  static int Compare(std::string_view x, std::string_view y);
  bool operator()(std::string_view x, std::string_view y) const { return Compare(x, y) < 0; }
};

}  // namespace BaseFramework
