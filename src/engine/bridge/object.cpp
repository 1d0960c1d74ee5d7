/*
 * Finds methods and fields by walking an object's member lists, and names values for text and
 * error messages. Failed lookups throw `Error`.
 */
#include "engine/bridge/object.h"

#include <fmt/format.h>

#include <array>

namespace engine::bridge {

const Members& Object::members() const {
  if (!_members) throw Error("null object");
  return *_members;
}

const std::string& Object::className() const { return members().className; }

Value Object::Invoke(std::string_view method, std::span<const Value> args) const {
  if (!_members) throw Error(fmt::format("{} called on a null object", method));
  const Object self = *this;  // The method may drop the handle that it was called through.
  // The first match wins, so where a null argument fits several overloads, the one defined
  // earliest is called.
  for (const Members::Method& each : self._members->methods) {
    if (each.name == method && each.accepts(args)) return each.call(self, args);
  }
  std::vector<std::string_view> types;
  for (const Value& each : args) types.push_back(each.typeName());
  throw Error(fmt::format("no method {}.{}({})", className(), method, fmt::join(types, ", ")));
}

// The reference points into the shared members and lasts only as long as some handle keeps them.
const Value& Object::Field(std::string_view name) const {
  for (const auto& [each, value] : members().fields) {
    if (each == name) return value;
  }
  throw Error(fmt::format("no field {}.{}", className(), name));
}

bool Value::isNull() const {
  // Null has two forms: no value at all, or an `Object` without members. An empty string or array
  // is not null.
  const auto* object = std::get_if<Object>(&_value);
  return object ? !*object : std::holds_alternative<std::monostate>(_value);
}

std::string Value::ToString() const {
  if (isNull()) return "null";
  return std::visit(
      [this]<class T>(const T& value) {
        if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
          return fmt::to_string(value);
        } else {
          return std::string(typeName());
        }
      },
      _value);
}

std::string_view Value::typeName() const {
  // Indexed by the variant's alternative, so the order must follow `Variant`. The last entry
  // serves only a null object, since a live one gives its class name.
  static constexpr std::array<std::string_view, std::variant_size_v<Variant>> kNames = {
      "null", "boolean", "int", "long", "float", "double", "String", "byte[]", "String[]", "null"};
  const auto* object = std::get_if<Object>(&_value);
  return object && *object ? std::string_view(object->className()) : kNames[_value.index()];
}

void Value::ThrowWrongType() const { throw Error(fmt::format("unexpected value of type {}", typeName())); }

}  // namespace engine::bridge
