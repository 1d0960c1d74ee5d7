#pragma once

#include <cmath>
#include <initializer_list>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace BaseFramework {

/// For anything that may be empty: a pointer, a `Ref`, an optional.
namespace ClassExtension {

bool IsNull(const auto& self) { return !self; }
bool IsNotNull(const auto& self) { return static_cast<bool>(self); }

}  // namespace ClassExtension

namespace objectExtension {

/// Null when `self` is not a `T`.
template <class T>
T* As(auto* self) {
  return dynamic_cast<T*>(self);
}

}  // namespace objectExtension

namespace EnumExtension {

/// The value that `names` gives the text; the zero value for an empty text. Throws `std::invalid_argument`
/// for an unknown name.
template <class Enum>
Enum ToEnum(std::string_view self, std::initializer_list<std::pair<std::string_view, Enum>> names) {
  if (self.empty()) return Enum{};
  for (const auto& [name, value] : names) {
    if (name == self) return value;
  }
  throw std::invalid_argument("unknown name: " + std::string(self));
}

}  // namespace EnumExtension

/// Comparisons to within the least positive float.
namespace FloatExtension {

inline bool Eq(float self, float target) {
  return std::abs(self - target) < std::numeric_limits<float>::denorm_min();
}
inline bool Ne(float self, float target) { return !Eq(self, target); }
inline bool Lt(float self, float target) { return Ne(self, target) && self < target; }
inline bool Gt(float self, float target) { return Ne(self, target) && self > target; }
inline bool Le(float self, float target) { return Eq(self, target) || self < target; }
inline bool Ge(float self, float target) { return Eq(self, target) || self > target; }

}  // namespace FloatExtension
}  // namespace BaseFramework
