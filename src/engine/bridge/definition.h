#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/bridge/object.h"

namespace engine::bridge {

/// The method that `bridge::New` calls on a class.
inline constexpr std::string_view kConstructor = "<init>";

/// Describes a class, an instance or a proxy, a method at a time. A method's parameter types are those of its
/// lambda (any that `Value` holds, or `Value` for anything); methods of one name are overloads.
///
///     bridge::Object proxy = bridge::Definition("com.vornik.adsdk.common.IInitListener")
///         .Method("onSuccess", [] { ... })
///         .Method("onError", [](bridge::Object error) { ... });
///
/// Methods run on whichever thread calls them and for as long as anyone holds the object, so they capture
/// values and shared state, never a scene object.
class Definition {
 public:
  explicit Definition(std::string_view className) : _members{.className = std::string(className)} {}

  template <class Function>
  Definition& Method(std::string_view name, Function function) {
    return Add<false>(name, std::function(std::move(function)));
  }

  /// A builder's setter: a method that answers with the object itself.
  template <class Function>
  Definition& Chained(std::string_view name, Function function) {
    return Add<true>(name, std::function(std::move(function)));
  }

  /// `function` returns the new instance.
  template <class Function>
  Definition& Constructor(Function function) {
    return Method(kConstructor, std::move(function));
  }

  Definition& Field(std::string_view name, Value value) {
    _members.fields.emplace_back(name, std::move(value));
    return *this;
  }

  Object Build() const { return Object(std::make_shared<const Members>(_members)); }
  operator Object() const { return Build(); }
  operator Value() const { return Build(); }

 private:
  template <class... Params>
  static bool Accepts(std::span<const Value> args) {
    [[maybe_unused]] auto next = args.begin();
    return args.size() == sizeof...(Params) && ((next++)->template Is<std::decay_t<Params>>() && ...);
  }

  template <bool chained, class Result, class... Params>
  Definition& Add(std::string_view name, std::function<Result(Params...)> function) {
    auto call = [function = std::move(function)](const Object& self, std::span<const Value> args) -> Value {
      const auto invoke = [&]<std::size_t... index>(std::index_sequence<index...>) {
        return function(args[index].template As<std::decay_t<Params>>()...);
      };
      if constexpr (std::is_void_v<Result> || chained) {
        invoke(std::index_sequence_for<Params...>());
        return chained ? self : Object();
      } else {
        return invoke(std::index_sequence_for<Params...>());
      }
    };
    _members.methods.push_back({std::string(name), &Accepts<Params...>, std::move(call)});
    return *this;
  }

  Members _members;
};

}  // namespace engine::bridge
