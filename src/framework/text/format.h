#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/base/math.h"
#include "engine/time/date_time.h"

namespace BaseFramework {

/// A value to be written into a text: a number, flag, character, text, enumerator (as its number), time or
/// vector.
class FormatArg {
 public:
  FormatArg(std::string_view text) : _value(text) {}
  FormatArg(const std::string& text) : _value(std::string_view(text)) {}
  FormatArg(const char* text) : _value(std::string_view(text ? text : "")) {}
  FormatArg(std::same_as<bool> auto flag) : FormatArg(flag ? "True" : "False") {}
  FormatArg(char character) : _value(character) {}
  template <class Whole>
  requires((std::integral<Whole> && !std::same_as<Whole, bool>) || std::is_enum_v<Whole>)
      FormatArg(Whole number)
      : _value(static_cast<std::int64_t>(number)) {}
  FormatArg(float number) : _value(number) {}
  FormatArg(double number) : _value(number) {}
  FormatArg(engine::DateTime time) : _value(time) {}
  FormatArg(engine::Vec2 vector) : _value(vector) {}

  std::string ToText(std::string_view pattern) const;

 private:
  std::variant<std::string_view, char, std::int64_t, float, double, engine::DateTime, engine::Vec2> _value;
};

/// A stray brace, an index without an argument, or a pattern that does not suit its value.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// One value's text. Numbers take "D4" (at least four digits), "F2" (two decimals), "N3" (the same with
/// thousands separators), "P" (per cent), "X2" (hexadecimal) or a picture such as "00", "0.0#", "#,##0" or
/// "0%"; times take the patterns of `DateTime::ToString`. Throws `FormatError`.
inline std::string ToText(const FormatArg& value, std::string_view pattern = {}) {
  return value.ToText(pattern);
}

/// Fills the places "{index}", "{index:pattern}" and "{index,width:pattern}"; doubled braces stand for
/// themselves. Throws `FormatError`.
std::string FormatStrict(std::string_view text, std::initializer_list<FormatArg> args);

/// `FormatStrict`, except that a text that cannot be filled, or is given no arguments, comes back unchanged.
std::string FormatLenient(std::string_view text, std::initializer_list<FormatArg> args);

/// `Format("{0}:{1:00}", 3, 7)` is "3:07". A malformed text comes back as it is, so it never breaks a screen.
template <class... Args>
std::string Format(std::string_view text, const Args&... args) {
  return FormatLenient(text, {FormatArg(args)...});
}

}  // namespace BaseFramework
