#pragma once

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/base/ref.h"

namespace engine {

/// A function to call later, tied to the owner whose `this` it uses: once the owner is gone, calling it does
/// nothing. Calling an empty one does nothing either.
///
///     Load({this, [this](bool ok) { ... }});     Load({this, &Home::OnLoaded});
///
/// A lambda that captures nothing needs no owner. One that captures does not convert without one, which is
/// what keeps callbacks from outliving their objects; `Unowned` is for those that capture only values.
/// It may be copied on any thread, and is called on the main one.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <std::invocable<Args...> Function>
  requires(std::is_empty_v<Function> || std::is_pointer_v<Function>) Callback(Function function)
      : _function(std::move(function)) {}

  template <std::derived_from<Referable> Owner, class Function>
  Callback(Owner* owner, Function function) : _owner(owner->Referable::id()) {
    if constexpr (!std::is_member_function_pointer_v<Function>) {
      _function = std::move(function);
    } else if constexpr (std::invocable<Function, Owner*, Args...>) {
      _function = std::bind_front(function, owner);
    } else {
      _function = [owner, function](Args...) { (owner->*function)(); };
    }
  }

  static Callback Unowned(std::function<void(Args...)> function) {
    Callback callback;
    callback._function = std::move(function);
    return callback;
  }

  /// True when calling it would do something.
  explicit operator bool() const {
    return _function && (_owner == Referable::Id{} || Referable::Resolve(_owner));
  }
  bool IsOwnedBy(const Referable* owner) const { return _owner == owner->id(); }

  void operator()(Args... args) const {
    if (*this) _function(std::forward<Args>(args)...);
  }

 private:
  Referable::Id _owner;
  std::function<void(Args...)> _function;
};

}  // namespace engine
