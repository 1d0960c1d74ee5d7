/*
 * Works out the text and the conditions of a kit part for one placing. The constructor stores raw
 * values, and references inside them are resolved only when used: Substitute asks Value for each
 * name, and Value calls Substitute on what it finds. Keep relies on the same path through Holds.
 * Faults are reported at the element that uses the value, not where the value was declared.
 */
#include "content/art/parameters.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "content/base/strings.h"

namespace content {
namespace {

// Stops endless recursion: with a="{b}" and b="{a}", the depth grows by one at each lookup until
// it passes this limit.
constexpr int kMaxDepth = 16;

/// A colour that others are mixed towards, and how far.
struct Wash {
  unsigned rgb;
  float share;
};
constexpr Wash kShade{0x2A1830, 0.22f};
constexpr Wash kTint{0xFFFAEE, 0.30f};

std::string Washed(std::string colour, Wash wash, const Element& user) {
  if (colour == "none" || colour.starts_with("url(")) return colour;
  if (colour.size() == 4)
    colour = fmt::format("{0}{1}{1}{2}{2}{3}{3}", colour[0], colour[1], colour[2], colour[3]);
  if (colour.size() != 7 || colour[0] != '#' ||
      colour.find_first_not_of("0123456789abcdefABCDEF", 1) != colour.npos) {
    user.Fail("'" + colour + "' is not a colour like #RRGGBB");
  }
  const unsigned long rgb = std::stoul(colour.substr(1), nullptr, 16);
  const auto channel = [&](int shift) {
    return std::lround(std::lerp((rgb >> shift) & 0xFF, (wash.rgb >> shift) & 0xFF, wash.share));
  };
  return fmt::format("#{:02X}{:02X}{:02X}", channel(16), channel(8), channel(0));
}

}  // namespace

// Only attributes that the part declares become parameters; others on `put` are not looked at
// here.
Parameters::Parameters(const Element& part, const Element& put) {
  for (const auto& [name, fallback] : part.attributes) {
    if (name != "name") _values[name] = put.Get(name, fallback);
  }
}

bool Parameters::Keep(const Element& element) const {
  // The `if` conditions must hold together, while a single `unless` condition that holds drops the
  // element. An empty list keeps it.
  const auto holds = [&](const std::string& condition) { return Holds(condition, element); };
  return std::ranges::all_of(Split(element.Get("if"), " "), holds) &&
         std::ranges::none_of(Split(element.Get("unless"), " "), holds);
}

std::string Parameters::Substitute(std::string text, const Element& user, int depth) const {
  for (size_t open = text.find('{'); open != text.npos; open = text.find('{', open)) {
    const size_t close = text.find('}', open);
    const auto words = Split(text.substr(open + 1, close - open - 1), ":");
    if (close == text.npos || words.empty()) user.Fail("stray '{' in \"" + text + "\"");
    std::string value = Value(words[0], user, depth);
    // Modifiers apply from left to right, so {name:dark:light} shades the colour first and then
    // tints the result.
    for (size_t i = 1; i < words.size(); ++i) {
      if (words[i] != "dark" && words[i] != "light")
        user.Fail("'" + words[i] + "' is neither dark nor light");
      value = Washed(value, words[i] == "dark" ? kShade : kTint, user);
    }
    text.replace(open, close - open + 1, value);
  }
  return text;
}

std::string Parameters::Value(const std::string& name, const Element& user, int depth) const {
  const auto found = _values.find(name);
  if (found == _values.end()) user.Fail("no parameter '" + name + "'");
  if (depth > kMaxDepth) user.Fail("parameter '" + name + "' is defined by itself");
  return Substitute(found->second, user, depth + 1);
}

// "size=big|small" holds if the value is either word, and "label=" holds if the value is empty.
// The accepted side may contain references too.
bool Parameters::Holds(const std::string& condition, const Element& user) const {
  const size_t equals = condition.find('=');
  if (equals == condition.npos) user.Fail("the condition '" + condition + "' is not like name=a|b");
  const auto accepted = Split(Substitute(condition.substr(equals + 1), user), "|");
  const std::string value = Value(condition.substr(0, equals), user, 0);
  return accepted.empty() ? value.empty() : std::ranges::count(accepted, value) > 0;
}

}  // namespace content
