#pragma once

#include <atomic>
#include <memory>
#include <mutex>

#include "engine/base/ref.h"
#include "engine/base/shutdown.h"

namespace BaseFramework {

/// The hooks of a process-wide manager.
class ISingleton {
 public:
  /// Runs once the instance exists and before anyone else sees it. It may use `instance()`.
  virtual void OnSingletonInit() = 0;
  virtual void OnSingletonDestroy() = 0;

 protected:
  ~ISingleton() = default;
};

/// Base of a plain manager or record of which there is one: `class CoinInfo : public Singleton<CoinInfo>`.
/// The first `instance()`, on any thread, makes it, and it lasts until shutdown. It can own callbacks.
template <class T>
class Singleton : public engine::Referable, public ISingleton {
 public:
  /// Throws once the instance has been disposed of.
  static T& instance() {
    T* found = TryInstance();
    if (!found) engine::ThrowEmptyRef(typeid(T));
    return *found;
  }

  /// Null once the instance has been disposed of.
  static T* TryInstance() {
    if (T* ready = holder().ready.load(std::memory_order_acquire)) return ready;
    std::scoped_lock lock(holder().mutex);
    if (!holder().owned) MakeInstance();
    return holder().disposed ? nullptr : holder().owned.get();
  }

  /// Ends the instance for good: no other is made before shutdown.
  virtual void Dispose() { Retire(); }

 protected:
  Singleton() = default;
  void OnSingletonInit() override {}
  void OnSingletonDestroy() override {}

 private:
  struct Holder {
    std::recursive_mutex mutex;
    std::unique_ptr<T> owned;
    std::atomic<T*> ready = nullptr;
    bool disposed = false;
  };

  static Holder& holder() {
    static Holder holder;
    return holder;
  }

  static void MakeInstance() {
    holder().owned = std::make_unique<T>();
    try {
      static_cast<ISingleton&>(*holder().owned).OnSingletonInit();
    } catch (...) {
      holder().owned.reset();
      throw;
    }
    holder().ready.store(holder().owned.get(), std::memory_order_release);
    // Registered last, so that it ends before whatever it made use of while starting.
    engine::AtShutdown(Forget);
  }

  static void Retire() {
    if (!holder().ready) return;
    static_cast<ISingleton&>(*holder().owned).OnSingletonDestroy();
    std::scoped_lock lock(holder().mutex);
    holder().disposed = true;
    holder().ready = nullptr;
  }

  static void Forget() {
    Retire();
    holder().owned.reset();
    holder().disposed = false;
  }
};

}  // namespace BaseFramework
