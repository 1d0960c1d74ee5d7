#pragma once

#include <algorithm>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/base/callback.h"
#include "framework/singleton.h"

namespace BaseFramework {

/// A base that events may have. The bus does not ask for it.
struct BaseEvent {};

/// The event bus: any class is an event, and a dispatch calls its listeners at once, in the order they
/// registered. A listener leaves with its owner. Changes made during a dispatch count from the next one, and
/// an exception from a listener reaches the dispatcher. Main thread only.
///
///     EventManager::instance().RegistEvent<ShopEvent>(this, &Menu::OnShop);
///     EventManager::instance().DispatchEvent(ShopEvent{...});
class EventManager : public Singleton<EventManager> {
 public:
  template <class Event>
  void RegistEvent(engine::Callback<const Event&> listener) {
    Edit<Event>([&](Listeners<Event>& listeners) { listeners.push_back(std::move(listener)); });
  }

  template <class Event, class Owner, class Function>
  void RegistEvent(Owner* owner, Function function) {
    RegistEvent<Event>({owner, std::move(function)});
  }

  /// Removes the last listener that `owner` registered; with no owner, every listener of the event.
  template <class Event>
  void UnRegistEvent(const engine::Referable* owner = nullptr) {
    if (!owner) return void(_listeners.erase(typeid(Event)));
    Edit<Event>([owner](Listeners<Event>& listeners) {
      const auto last = std::find_if(listeners.rbegin(), listeners.rend(),
                                     [owner](const auto& each) { return each.IsOwnedBy(owner); });
      if (last != listeners.rend()) listeners.erase(std::next(last).base());
    });
  }

  template <class Event>
  void DispatchEvent(const Event& event) const {
    if (const auto listeners = Find<Event>()) {
      for (const auto& listener : *listeners) listener(event);
    }
  }

  void RemoveAllListeners() { _listeners.clear(); }

 private:
  template <class Event>
  using Listeners = std::vector<engine::Callback<const Event&>>;

  void OnSingletonDestroy() override { RemoveAllListeners(); }

  template <class Event>
  std::shared_ptr<const Listeners<Event>> Find() const {
    const auto found = _listeners.find(typeid(Event));
    return found == _listeners.end() ? nullptr
                                     : std::static_pointer_cast<const Listeners<Event>>(found->second);
  }

  /// Changes a copy of the list, so that a running dispatch keeps the one it began with.
  template <class Event, class Change>
  void Edit(Change change) {
    const auto old = Find<Event>();
    auto listeners = std::make_shared<Listeners<Event>>(old ? *old : Listeners<Event>());
    std::erase_if(*listeners, [](const auto& each) { return !each; });
    change(*listeners);
    _listeners[typeid(Event)] = std::move(listeners);
  }

  std::unordered_map<std::type_index, std::shared_ptr<const void>> _listeners;
};

}  // namespace BaseFramework
