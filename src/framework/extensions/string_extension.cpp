/*
 * Works on UTF-8 texts as bytes wherever that gives the right result, and splits them into
 * characters only for reversing and cutting. Case changes and comparisons share two ASCII letter
 * mappings, removal is built on replacement, and parsing on trimming. Functions that return a
 * `std::string` give a new text, while `Trim` gives a view into its argument, which must outlive
 * it.
 */
#include "framework/extensions/string_extension.h"

#include <re2/re2.h>

#include <algorithm>
#include <charconv>

namespace BaseFramework {
namespace StringExtension {
namespace {

// Every byte of a multi-byte UTF-8 character lies outside the ASCII letters, so such characters
// pass through unchanged.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// `count` limits how many leading bytes are recased; the rest is kept as copied. With a count of
// 1, a text that starts with a non-ASCII letter stays as it is.
std::string Recased(std::string_view text, char (*recase)(char), std::size_t count = std::string::npos) {
  std::string result(text);
  std::ranges::transform(text.substr(0, count), result.begin(), recase);
  return result;
}

// Cuts the text before each byte that is not a UTF-8 continuation byte (binary 10xxxxxx), so an
// ASCII letter followed by a three-byte character gives pieces of 1 and 3 bytes. The pieces are
// views into `text`.
std::vector<std::string_view> Characters(std::string_view text) {
  std::vector<std::string_view> characters;
  for (std::size_t start = 0, end = 1; start < text.size(); start = end++) {
    while (end < text.size() && (text[end] & 0xC0) == 0x80) ++end;
    characters.push_back(text.substr(start, end - start));
  }
  return characters;
}

}  // namespace

std::string ToLower(std::string_view self) { return Recased(self, Lower); }
std::string ToUpper(std::string_view self) { return Recased(self, Upper); }
std::string UppercaseFirst(std::string_view self) { return Recased(self, Upper, 1); }
std::string LowercaseFirst(std::string_view self) { return Recased(self, Lower, 1); }

bool EqualsIgnoreCase(std::string_view self, std::string_view target) {
  return std::ranges::equal(self, target, {}, Lower, Lower);
}

// `substr` stops at the end of the text, so a text shorter than `target` gives a shorter piece and
// compares unequal.
bool StartsWithIgnoreCase(std::string_view self, std::string_view target) {
  return EqualsIgnoreCase(self.substr(0, target.size()), target);
}

bool EndsWithIgnoreCase(std::string_view self, std::string_view target) {
  // The size test must come first, or the unsigned subtraction would wrap round and `substr` would
  // throw.
  return self.size() >= target.size() && EqualsIgnoreCase(self.substr(self.size() - target.size()), target);
}

std::string Join(std::string_view self, std::string_view target, std::string_view split) {
  return std::string(self).append(split).append(target);
}

std::string Replace(std::string_view self, std::string_view oldValue, std::string_view newValue) {
  std::string result;
  // An empty `oldValue` would be found at position 0 for ever, so it replaces nothing. The search
  // goes on behind each match and never looks at inserted text: replacing "aa" by "b" in "aaa"
  // gives "ba".
  for (std::size_t at; !oldValue.empty() && (at = self.find(oldValue)) != self.npos;) {
    result.append(self.substr(0, at)).append(newValue);
    self.remove_prefix(at + oldValue.size());
  }
  return result.append(self);
}

std::string ReplaceIgnoreCase(std::string_view self, char oldValue, char newValue) {
  std::string result(self);
  std::ranges::replace_if(
      result, [=](char c) { return Lower(c) == Lower(oldValue); }, newValue);
  return result;
}

std::string ReplaceIgnoreCase(std::string_view self, std::string_view oldValue, std::string_view newValue) {
  return Replace(Replace(self, ToUpper(oldValue), newValue), ToLower(oldValue), newValue);
}

std::string RemoveString(std::string_view self, std::initializer_list<std::string_view> targets) {
  std::string result(self);
  // Each target is removed from what the earlier ones left, so order counts: "b" and then "ac"
  // empty "abc", but the other way round "ac" remains.
  for (const std::string_view target : targets) result = Replace(result, target, "");
  return result;
}

std::string_view Trim(std::string_view self, std::string_view characters) {
  // When nothing but `characters` is left, the search gives `npos`, which `std::min` turns into
  // the full size. The next line then adds 1 to `npos`, which wraps to 0 and gives an empty view.
  self.remove_prefix(std::min(self.find_first_not_of(characters), self.size()));
  return self.substr(0, self.find_last_not_of(characters) + 1);
}

template <class Number>
std::optional<Number> Parse(std::string_view self) {
  self = Trim(self);
  // `std::from_chars` takes a minus but no plus, so one plus is dropped here. That of "+-5" is
  // kept so that the parse fails.
  if (self.starts_with('+') && !self.starts_with("+-")) self.remove_prefix(1);
  Number number{};
  const auto [end, error] = std::from_chars(self.data(), self.data() + self.size(), number);
  // Rejects numbers out of range, and texts with anything behind the number, such as "12px".
  if (error != std::errc() || end != self.data() + self.size()) return std::nullopt;
  return number;
}

// The template's body is visible only here, so other files can use just the types instantiated
// below.
template std::optional<int> Parse(std::string_view);
template std::optional<std::int64_t> Parse(std::string_view);
template std::optional<float> Parse(std::string_view);
template std::optional<double> Parse(std::string_view);

bool IsDateTime(std::string_view self, std::string_view dateFormat) {
  return engine::DateTime::ParseExact(self, dateFormat).has_value();
}

engine::DateTime ToDateTime(std::string_view self, engine::DateTime defaultValue) {
  return engine::DateTime::Parse(Trim(self)).value_or(defaultValue);
}

std::vector<std::string> Split(std::string_view self, std::string_view separators, SplitOptions options) {
  std::vector<std::string> pieces;
  // `start` may equal the size, so "a," yields "a" and an empty piece, and an empty text yields
  // one empty piece, unless empty entries are dropped.
  for (std::size_t start = 0; start <= self.size();) {
    const std::size_t end = std::min(self.find_first_of(separators, start), self.size());
    if (end > start || options == SplitOptions::None) pieces.emplace_back(self.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

std::string Reverse(std::string_view self) {
  auto characters = Characters(self);
  std::ranges::reverse(characters);
  return JoinAll(characters, "");
}

std::string Cut(std::string_view self, int length) {
  auto characters = Characters(self);
  // A negative length becomes 0 before the conversion to an unsigned type, which would otherwise
  // make it huge.
  characters.resize(std::min<std::size_t>(std::max(length, 0), characters.size()));
  return JoinAll(characters, "");
}

// Keeps the last characters by cutting the reversed text: "abcd" with 2 goes through "dcba" and
// "dc" to "cd".
std::string CutLast(std::string_view self, int length) { return Reverse(Cut(Reverse(self), length)); }

bool Match(std::string_view self, std::string_view pattern) {
  const RE2 expression(std::string(pattern), RE2::Quiet);
  if (!expression.ok()) throw std::invalid_argument(expression.error());
  return RE2::PartialMatch(re2::StringPiece(self.data(), self.size()), expression);
}

// Covers only the range from U+4E00 to U+9FA5; Chinese characters outside it do not count.
bool HasChinese(std::string_view self) { return Match(self, "[\u4e00-\u9fa5]"); }

}  // namespace StringExtension

int StringLengthComparer::Compare(std::string_view x, std::string_view y) {
  // Length is in bytes and comes before content, so "b" sorts before "aa".
  if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
  return x.compare(y);
}

}  // namespace BaseFramework
