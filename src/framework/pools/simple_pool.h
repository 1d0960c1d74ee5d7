#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "framework/main_thread_queue.h"
#include "framework/pools/pool.h"
#include "framework/singleton.h"

namespace BaseFramework {

/// The pool of a plain class. It owns its items, in use or not, until shutdown.
template <class T>
class SimplePool : public Pool<T>, public Singleton<SimplePool<T>> {
 public:
  /// Only the first call counts.
  SimplePool& Init(int initialSize, int maxSize) { return Init({}, initialSize, maxSize); }
  SimplePool& Init(typename SimpleCreator<T>::Factory factory, int initialSize, int maxSize) {
    if (this->Configure(initialSize, maxSize)) _creator = SimpleCreator<T>(std::move(factory));
    return *this;
  }

 private:
  T& MakeItem() override {
    Init(-1, -1);
    return *_items.emplace_back(_creator.Create());
  }

  void Discard(T& item) override {
    const auto owned = std::ranges::find(_items, &item, &std::unique_ptr<T>::get);
    if (owned == _items.end()) return;
    const std::shared_ptr<T> freedNextFrame = std::move(*owned);
    _items.erase(owned);
    MainThreadQueue::Add(engine::Callback<>::Unowned([freedNextFrame] {}));
  }

  SimpleCreator<T> _creator;
  std::vector<std::unique_ptr<T>> _items;
};

/// Base of a plain pooled class `T`.
template <class T>
class SimpleRecycleItem : public engine::Referable, public IRecycleable {
 public:
  /// Gives the item back to its pool.
  virtual void Dispose() { SimplePool<T>::instance().Recycle(static_cast<T*>(this)); }
};

}  // namespace BaseFramework
