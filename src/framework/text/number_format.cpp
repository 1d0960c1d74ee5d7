/*
 * Writes numbers by a pattern, working on decimal digits instead of binary fractions. Each
 * FormatNumber brings its value into a Decimal, Write turns the pattern into a Layout, and Scaled
 * rounds the digits to the decimals that the layout allows. Empty patterns and hexadecimal are
 * dealt with before Write, and AsStandard relies on that because it reads the first character
 * unchecked.
 */
#include "framework/text/number_format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

#include "framework/text/format.h"

namespace BaseFramework {
namespace {

// More digits would bring out the binary error: 0.285f is really 0.28499999..., which would round
// to 0.28.
constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
constexpr int kDefaultDecimals = 2;

/// A number as decimal digits, so that it rounds as it reads: 0.285f to two places is 0.29.
struct Decimal {
  bool negative = false;
  // 12.5 is "125" with point 2, and 0.05 is "5" with point -1; trailing zeros do no harm.
  std::string digits;
  /// How many digits stand before the decimal point; it may lie outside them.
  int point = 0;
};

// The prefix and suffix may be views into the pattern, which must outlive the layout.
struct Layout {
  int leastWholeDigits = 1;
  int leastDecimals = 0;
  int mostDecimals = 0;
  bool grouped = false;
  std::string_view prefix, suffix;
};

/// A letter with an optional count of digits: "D4", "n".
struct Standard {
  char letter;
  std::optional<int> digits;
};

std::optional<Standard> AsStandard(std::string_view pattern) {
  const auto letter = static_cast<unsigned char>(pattern.front());
  const std::string count(pattern.substr(1));
  // Anything else, such as a letter followed by three digits, is read as a picture.
  if (!std::isalpha(letter) || count.size() > 2 || count.find_first_not_of("0123456789") != count.npos)
    return {};
  return Standard{static_cast<char>(std::toupper(letter)),
                  count.empty() ? std::nullopt : std::optional(std::stoi(count))};
}

Layout StandardLayout(Standard standard, bool isWhole) {
  if (standard.letter == 'D' && isWhole)
    return {.leastWholeDigits = std::max(standard.digits.value_or(1), 1)};
  const int decimals = standard.digits.value_or(kDefaultDecimals);
  Layout layout{.leastDecimals = decimals, .mostDecimals = decimals, .grouped = standard.letter != 'F'};
  if (standard.letter == 'P') layout.suffix = "%";
  if (standard.letter == 'F' || standard.letter == 'N' || standard.letter == 'P') return layout;
  // Reached, for example, by "D" or "X" with a real number.
  throw FormatError(fmt::format("the pattern {} does not suit this number", standard.letter));
}

// "#,##0.0#" gives at least one whole digit, one to two decimals and grouping.
Layout PictureLayout(std::string_view picture) {
  const std::size_t first = picture.find_first_of("0#."), last = picture.find_last_of("0#");
  if (last == picture.npos) throw FormatError(fmt::format("the pattern {} has no digits", picture));
  const std::string_view number = picture.substr(first, last + 1 - first);
  const std::string_view whole = number.substr(0, number.find('.'));
  // Without a decimal point the start would lie past the end and substr would throw, hence the
  // min.
  const std::string_view decimals = number.substr(std::min(whole.size() + 1, number.size()));
  return {.leastWholeDigits = static_cast<int>(std::ranges::count(whole, '0')),
          .leastDecimals = static_cast<int>(std::ranges::count(decimals, '0')),
          .mostDecimals = static_cast<int>(decimals.size()),
          .grouped = whole.find(',') != whole.npos,
          .prefix = picture.substr(0, first),
          .suffix = picture.substr(last + 1)};
}

/// The digits of the number times ten to the power `decimals`, rounded, without leading zeros.
std::string Scaled(const Decimal& number, int decimals) {
  // Such a number is below a tenth of the last place kept, so it rounds to zero. At exactly 0 the
  // first digit still decides: 0.05 to one place becomes 0.1.
  if (number.point + decimals < 0) return {};
  const auto kept = static_cast<std::size_t>(number.point + decimals);
  // The extra zero in front takes the carry: 9.99 to one place goes from "099" to "100", which
  // reads 10.0.
  std::string digits = "0" + number.digits.substr(0, kept);
  digits.resize(kept + 1, '0');
  if (kept < number.digits.size() && number.digits[kept] >= '5') {
    auto digit = digits.rbegin();
    for (; *digit == '9'; ++digit) *digit = '0';
    ++*digit;
  }
  // Zero comes back as an empty string, and Write relies on this to leave out the minus sign.
  return digits.erase(0, digits.find_first_not_of('0'));
}

std::string Write(Decimal number, std::string_view pattern, bool isWhole) {
  const auto standard = AsStandard(pattern);
  const Layout layout = standard ? StandardLayout(*standard, isWhole) : PictureLayout(pattern);
  // Moving the point multiplies by 100 without rounding error, so 0.25 reads as 25%.
  if (layout.suffix.find('%') != layout.suffix.npos) number.point += 2;

  const std::string scaled = Scaled(number, layout.mostDecimals);
  // The padding guarantees enough digits to split: "5" under "0.00" becomes "005", then "0" and
  // "05".
  std::string whole = fmt::format("{:0>{}}", scaled, layout.leastWholeDigits + layout.mostDecimals);
  std::string decimals = whole.substr(whole.size() - layout.mostDecimals);
  whole.resize(whole.size() - decimals.size());
  while (std::ssize(decimals) > layout.leastDecimals && decimals.back() == '0') decimals.pop_back();
  if (layout.grouped) {
    // Going from right to left keeps the remaining positions valid.
    for (auto at = std::ssize(whole) - 3; at > 0; at -= 3) whole.insert(static_cast<std::size_t>(at), ",");
  }
  return fmt::format("{}{}{}{}{}{}", number.negative && !scaled.empty() ? "-" : "", layout.prefix, whole,
                     decimals.empty() ? "" : ".", decimals, layout.suffix);
}

std::string FormatReal(double number, int significantDigits, std::string_view pattern) {
  if (std::isnan(number)) return "NaN";
  if (std::isinf(number)) return number < 0 ? "-Infinity" : "Infinity";
  // Adding 0.0 turns negative zero into plain zero.
  if (pattern.empty()) return fmt::format("{:.{}G}", number + 0.0, significantDigits);
  // 12.5f gives "1.250000e+01"; without the point and exponent that is "1250000" with point 2.
  std::string digits = fmt::format("{:.{}e}", std::abs(number), significantDigits - 1);
  const int exponent = std::stoi(digits.substr(digits.find('e') + 1));
  digits.erase(digits.find('e')).erase(1, 1);
  return Write({number < 0, digits, exponent + 1}, pattern, false);
}

}  // namespace

std::string FormatNumber(std::int64_t number, std::string_view pattern) {
  if (pattern.empty()) return std::to_string(number);
  if (const auto standard = AsStandard(pattern); standard && standard->letter == 'X') {
    const int width = standard->digits.value_or(1);
    // AsStandard has made the letter upper case, so the pattern itself tells which case the digits
    // take.
    return pattern[0] == 'X' ? fmt::format("{:0{}X}", number, width) : fmt::format("{:0{}x}", number, width);
  }
  // The sign is cut from the text because the lowest int64 cannot be negated.
  const std::string digits = std::to_string(number).substr(number < 0 ? 1 : 0);
  return Write({number < 0, digits, static_cast<int>(digits.size())}, pattern, true);
}

std::string FormatNumber(float number, std::string_view pattern) {
  return FormatReal(number, kFloatDigits, pattern);
}

std::string FormatNumber(double number, std::string_view pattern) {
  return FormatReal(number, kDoubleDigits, pattern);
}

}  // namespace BaseFramework
