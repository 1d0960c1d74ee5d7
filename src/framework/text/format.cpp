/*
 * Fills numbered places in a text with values. FormatStrict copies plain characters and hands what
 * stands between two braces to Fill, which reads the index and width, has FormatArg::ToText write
 * the value, and pads the result. Malformed places raise FormatError, which FormatLenient answers
 * by returning the text as given.
 */
#include "framework/text/format.h"

#include <fmt/format.h>

#include <charconv>

#include "framework/text/number_format.h"

namespace BaseFramework {
namespace {

constexpr int kWidestPlace = 1000;

/// Reads an integer from the front of `text` and removes it.
int TakeInteger(std::string_view& text) {
  int number = 0;
  // A minus sign is accepted, which widths need, but leading spaces are not. A number too large
  // for int also counts as an error.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc()) throw FormatError("a number is missing between braces");
  text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  return number;
}

/// `place` is what stands between the braces.
std::string Fill(std::string_view place, std::initializer_list<FormatArg> args) {
  // For "1,-8:F2" the index is 1, the width -8 and the pattern "F2".
  const int index = TakeInteger(place);
  if (index < 0 || index >= std::ssize(args)) throw FormatError(fmt::format("no argument {}", index));
  int width = 0;
  if (place.starts_with(',')) {
    place.remove_prefix(1);
    // The limit keeps a mistyped width from producing an enormous text.
    width = std::clamp(TakeInteger(place), -kWidestPlace, kWidestPlace);
  }
  if (!place.empty() && !place.starts_with(':')) throw FormatError("stray text between braces");
  const std::string text = args.begin()[index].ToText(place.substr(place.empty() ? 0 : 1));
  if (width == 0) return text;
  // A positive width aligns to the right and a negative one to the left.
  return width > 0 ? fmt::format("{:>{}}", text, width) : fmt::format("{:<{}}", text, -width);
}

}  // namespace

std::string FormatArg::ToText(std::string_view pattern) const {
  return std::visit(
      [pattern]<class T>(const T& value) {
        if constexpr (std::is_same_v<T, std::string_view> || std::is_same_v<T, char>) {
          return fmt::to_string(value);
        } else if constexpr (std::is_same_v<T, engine::DateTime>) {
          return pattern.empty() ? value.ToString() : value.ToString(pattern);
        } else if constexpr (std::is_same_v<T, engine::Vec2>) {
          return fmt::format("({:.1f}, {:.1f})", value.x, value.y);
        } else {
          // Whole numbers, floats and doubles each reach their own overload, so a float keeps its
          // shorter precision.
          return FormatNumber(value, pattern);
        }
      },
      _value);
}

std::string FormatStrict(std::string_view text, std::initializer_list<FormatArg> args) {
  std::string result;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char character = text[at];
    if (character != '{' && character != '}') {
      result += character;
    } else if (at + 1 < text.size() && text[at + 1] == character) {
      // The step past the second brace keeps it from being read as the start or end of a place.
      result += text[at++];
    } else {
      const std::size_t end = text.find('}', at);
      if (character == '}' || end == std::string_view::npos) throw FormatError("unbalanced brace");
      result += Fill(text.substr(at + 1, end - at - 1), args);
      at = end;
    }
  }
  return result;
}

std::string FormatLenient(std::string_view text, std::initializer_list<FormatArg> args) {
  // The text is not scanned here, so doubled braces stay doubled.
  if (args.size() == 0) return std::string(text);
  try {
    return FormatStrict(text, args);
  } catch (const FormatError&) {
    return std::string(text);
  }
}

}  // namespace BaseFramework
