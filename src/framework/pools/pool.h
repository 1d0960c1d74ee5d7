#pragma once

#include <functional>
#include <vector>

#include "engine/base/ref.h"
#include "framework/log.h"

namespace BaseFramework {

/// What a pool asks of its items.
class IRecycleable {
 public:
  /// True while the item sits in its pool.
  bool isRecycled() const { return _isRecycled; }
  void set_isRecycled(bool recycled) { _isRecycled = recycled; }

  /// Each time the item is handed out.
  virtual void OnCreate() {}
  /// Before `OnCreate`, when the item has been used before.
  virtual void OnReset() {}
  /// When the item is given back.
  virtual void OnRecycle() {}

 protected:
  ~IRecycleable() = default;

 private:
  bool _isRecycled = false;
};

template <class T>
class ICreator {
 public:
  virtual ~ICreator() = default;
  virtual std::unique_ptr<T> Create() = 0;
};

/// Makes items with a factory, or else with their default constructor.
template <class T>
class SimpleCreator : public ICreator<T> {
 public:
  using Factory = std::function<std::unique_ptr<T>()>;

  explicit SimpleCreator(Factory factory = {}) : _factory(std::move(factory)) {}

  std::unique_ptr<T> Create() override {
    if constexpr (std::is_default_constructible_v<T>) {
      if (!_factory) return std::make_unique<T>();
    }
    return _factory();
  }

 private:
  Factory _factory;
};

template <class T>
class IPool {
 public:
  virtual T& Create() = 0;
  /// True when the item was kept. A missing item, or one that is in the pool already, is ignored.
  virtual bool Recycle(T* item) = 0;

 protected:
  ~IPool() = default;
};

/// Keeps items that were given back and hands them out again, last in first out. Main thread only.
template <class T>
class Pool : public IPool<T> {
 public:
  T& Create() override {
    T* cached = TakeCached();
    T& item = cached ? *cached : MakeItem();
    IRecycleable& hooks = item;
    if (cached) hooks.OnReset();
    hooks.OnCreate();
    hooks.set_isRecycled(false);
    OnItemCreate(item);
    return item;
  }

  bool Recycle(T* item) override {
    if (!item || item->isRecycled()) return false;
    OnItemRecycle(*item);
    const bool kept = _maxPoolSize <= 0 || std::ssize(_cacheStack) < _maxPoolSize;
    IRecycleable& hooks = *item;
    // Flagged even when refused, so that it cannot be given back again on its way out.
    hooks.set_isRecycled(true);
    hooks.OnRecycle();
    kept ? void(_cacheStack.emplace_back(item)) : Discard(*item);
    return kept;
  }

 protected:
  ~Pool() = default;

  /// Only the first call counts, and answers true. A maximum of 0 or less is no limit.
  bool Configure(int initialSize, int maxSize) {
    if (std::exchange(_configured, true)) return false;
    _maxPoolSize = maxSize;
    _cacheStack.reserve(std::max(initialSize, 0));
    return true;
  }

  virtual T& MakeItem() = 0;
  /// Ends an item for which there is no room. It may still be running its own code.
  virtual void Discard(T& item) = 0;
  virtual bool CheckUseful(const engine::Ref<T>& item) const { return static_cast<bool>(item); }
  virtual void OnItemCreate(T& /*item*/) {}
  virtual void OnItemRecycle(T& /*item*/) {}

 private:
  T* TakeCached() {
    while (!_cacheStack.empty()) {
      const engine::Ref<T> item = _cacheStack.back();
      _cacheStack.pop_back();
      if (CheckUseful(item)) return item.get();
      Log::W(this, "{0} pool have unusefulness data!", TypeExtension::GetTypeName<T>());
    }
    return nullptr;
  }

  std::vector<engine::Ref<T>> _cacheStack;
  int _maxPoolSize = 0;
  bool _configured = false;
};

}  // namespace BaseFramework
