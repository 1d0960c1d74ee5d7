#pragma once

#include <array>
#include <string_view>

namespace Const::Analytics {

/// A class's own name in lower case, cut from the compiler's spelling of this function.
template <class Event>
constexpr auto LowerCaseName() {
  std::string_view name = __PRETTY_FUNCTION__;
  name = name.substr(0, name.rfind(']'));
  name.remove_prefix(name.find_last_of(": ") + 1);
  std::array<char, 48> lower{};
  for (std::size_t i = 0; i < name.size(); ++i) {
    lower.at(i) = name[i] >= 'A' && name[i] <= 'Z' ? static_cast<char>(name[i] - 'A' + 'a') : name[i];
  }
  return lower;
}

template <class Event>
inline constexpr auto kLowerCaseName = LowerCaseName<Event>();

/// Names an event after its class: `SCR_GAME::NAME` is "scr_game".
template <class Event>
struct ABSName {
  static constexpr const char* NAME = kLowerCaseName<Event>.data();
};

}  // namespace Const::Analytics
