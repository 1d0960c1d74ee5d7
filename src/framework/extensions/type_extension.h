#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

/// The names by which classes appear in log tags and in the scene tree.
namespace BaseFramework::TypeExtension {

/// A class's name without its namespaces. That of a template is followed by `format` filled with the name of
/// its first argument: "Pool<Dialog>".
std::string ReadableName(const std::type_info& type, std::string_view format = "<{0}>");

template <class T>
std::string GetTypeName() {
  return ReadableName(typeid(T), "");
}

/// True for numbers, enumerations and texts, and for containers of them other than `std::optional`.
template <class T>
constexpr bool IsSimple() {
  if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_convertible_v<T, std::string_view>) {
    return true;
  } else if constexpr (requires(T items) { *items.begin(); }) {
    return IsSimple<typename T::value_type>();
  } else {
    return false;
  }
}

template <class T>
bool IsTypeof(const std::type_info& self) {
  return self == typeid(T);
}

template <class T>
bool EqualsType(const std::type_info& self) {
  return IsTypeof<T>(self);
}

template <class T>
bool IsNotTypeof(const std::type_info& self) {
  return !IsTypeof<T>(self);
}

}  // namespace BaseFramework::TypeExtension
