#pragma once

#include <mutex>
#include <vector>

#include "engine/base/signal.h"

namespace BaseFramework {

/// A signal whose listeners may be added and removed on any thread. It is raised on the main one, where their
/// owners live.
template <class... Args>
class SharedSignal {
 public:
  void Add(engine::Callback<Args...> listener) {
    const std::scoped_lock lock(_mutex);
    _listeners.push_back(std::move(listener));
  }

  template <class Owner, class Function>
  void Add(Owner* owner, Function function) {
    Add({owner, std::move(function)});
  }

  /// Removes every listener that `owner` added.
  void Remove(const engine::Referable* owner) {
    const std::scoped_lock lock(_mutex);
    std::erase_if(_listeners, [owner](const auto& each) { return each.IsOwnedBy(owner); });
  }

  void Clear() {
    const std::scoped_lock lock(_mutex);
    _listeners.clear();
  }

  /// Those who are listening now. Main thread only.
  engine::Signal<Args...> Snapshot() {
    const std::scoped_lock lock(_mutex);
    std::erase_if(_listeners, [](const auto& each) { return !each; });
    engine::Signal<Args...> listening;
    for (const auto& listener : _listeners) listening.Add(listener);
    return listening;
  }

  void operator()(Args... args) { Snapshot()(args...); }

 private:
  std::mutex _mutex;
  std::vector<engine::Callback<Args...>> _listeners;
};

}  // namespace BaseFramework
