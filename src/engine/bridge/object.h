#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine::bridge {

/// An unknown class, method or field, arguments of the wrong types, or an error raised by the other side.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Value;
struct Members;

/// A handle to something on either side of the bridge: a class's static side, an instance, or a proxy that
/// implements a listener interface. Handles are shared, may be null, and may be called from any thread; a
/// call runs on the caller's. `Definition` makes them.
///
///     bridge::Class("com.lintora.util.LocaleUtil").Call<std::string>("getCountry");
class Object {
 public:
  Object() = default;
  Object(std::nullptr_t) {}
  explicit Object(std::shared_ptr<const Members> members) : _members(std::move(members)) {}

  explicit operator bool() const { return _members != nullptr; }
  bool operator==(const Object&) const = default;
  const std::string& className() const;

  /// Calls the overload of `method` whose parameter types are exactly those of the arguments.
  template <class Result = void, class... Args>
  Result Call(std::string_view method, Args&&... args) const;
  template <class Result = Object>
  Result Get(std::string_view field) const;

  Value Invoke(std::string_view method, std::span<const Value> args) const;
  const Value& Field(std::string_view name) const;

 private:
  const Members& members() const;

  std::shared_ptr<const Members> _members;
};

using Bytes = std::vector<std::uint8_t>;
using Strings = std::vector<std::string>;

/// An argument or result. As on a phone, `int` and `std::int64_t` are different types, as are `float` and
/// `double`; null passes for an object, a text or an array, and reads as an empty one.
class Value {
 public:
  using Variant = std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string, Bytes,
                               Strings, Object>;

  Value() = default;
  Value(std::nullptr_t) {}
  Value(const char* text) : _value(std::string(text)) {}
  Value(std::string_view text) : _value(std::string(text)) {}
  template <class T>
  requires(!std::is_same_v<T, Value> && std::is_constructible_v<Variant, std::in_place_type_t<T>, T>)
      Value(T value)
      : _value(std::in_place_type<T>, std::move(value)) {}

  bool isNull() const;

  template <class T>
  bool Is() const {
    if constexpr (std::is_same_v<T, Value>) {
      return true;
    } else {
      return std::holds_alternative<T>(_value) || (std::is_class_v<T> && isNull());
    }
  }

  template <class T>
  T As() const {
    if constexpr (std::is_same_v<T, Value>) {
      return *this;
    } else {
      if (!Is<T>()) ThrowWrongType();
      const T* held = std::get_if<T>(&_value);
      return held ? *held : T();
    }
  }

  /// The text form that the phone's side would give: "null", "true", "12".
  std::string ToString() const;
  std::string_view typeName() const;

 private:
  [[noreturn]] void ThrowWrongType() const;

  Variant _value;
};

/// What an `Object` is made of.
struct Members {
  struct Method {
    std::string name;
    bool (*accepts)(std::span<const Value> args);
    std::function<Value(const Object& self, std::span<const Value> args)> call;
  };

  std::string className;
  std::vector<Method> methods;
  std::vector<std::pair<std::string, Value>> fields;
};

template <class Result, class... Args>
Result Object::Call(std::string_view method, Args&&... args) const {
  const std::initializer_list<Value> values = {Value(std::forward<Args>(args))...};
  [[maybe_unused]] const Value result = Invoke(method, {values.begin(), values.size()});
  if constexpr (!std::is_void_v<Result>) return result.As<Result>();
}

template <class Result>
Result Object::Get(std::string_view field) const {
  return Field(field).As<Result>();
}

}  // namespace engine::bridge
