#pragma once

#include <memory>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/console.h"

namespace engine {

/// A list of listeners, called in the order they were added. A listener leaves the list with its owner.
/// A call reaches those that were listening when it began, whatever they do to the list (or to the signal
/// itself), and one that throws does not keep it from the rest.
template <class... Args>
class Signal {
 public:
  void Add(Callback<Args...> listener) {
    if (!listener) return;
    Edit([&](List& list) { list.push_back(std::move(listener)); });
  }

  template <class Owner, class Function>
  void Add(Owner* owner, Function function) {
    Add({owner, std::move(function)});
  }

  /// Removes every listener that `owner` added.
  void Remove(const Referable* owner) {
    Edit([&](List& list) { std::erase_if(list, [&](const auto& each) { return each.IsOwnedBy(owner); }); });
  }

  void Clear() { _listeners.reset(); }
  bool empty() const { return !_listeners || _listeners->empty(); }

  void operator()(Args... args) const {
    if (const auto listeners = _listeners) {
      for (const auto& listener : *listeners) Guarded([&] { listener(args...); });
    }
  }

 private:
  using List = std::vector<Callback<Args...>>;

  template <class Change>
  void Edit(Change change) {
    List list = _listeners ? *_listeners : List();
    std::erase_if(list, [](const auto& each) { return !each; });
    change(list);
    _listeners = std::make_shared<const List>(std::move(list));
  }

  std::shared_ptr<const List> _listeners;
};

}  // namespace engine
