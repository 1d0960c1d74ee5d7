/*
 * Splits text and reads numbers strictly: a piece counts as a number only if it is one from end to
 * end.
 */
#include "content/base/strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace content {

std::vector<std::string> Split(std::string_view text, std::string_view separators) {
  std::vector<std::string> pieces;
  for (size_t start = 0; start < text.size();) {
    // With no separator left, npos becomes the text's size, so the last piece is taken and the
    // loop ends.
    const size_t end = std::min(text.find_first_of(separators, start), text.size());
    if (end > start) pieces.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

std::optional<float> ParseNumber(std::string_view text) {
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // "12px" parses as 12 but stops early, so it is refused; "inf" and "nan" parse whole and fail
  // the last test.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<std::vector<float>> ParseNumbers(std::string_view text) {
  std::vector<float> numbers;
  for (const std::string& piece : Split(text, ", \t\n")) {
    const std::optional<float> number = ParseNumber(piece);
    if (!number) return std::nullopt;
    numbers.push_back(*number);
  }
  return numbers;
}

}  // namespace content
