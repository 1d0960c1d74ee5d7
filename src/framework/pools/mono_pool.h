#pragma once

#include <string>

#include "engine/scene/scenes.h"
#include "framework/mono_singleton.h"
#include "framework/pools/pool.h"

namespace BaseFramework {

/// The inactive object, surviving scene loads, under which every pool parks its components.
class MonoPoolManager : public MonoSingleton<MonoPoolManager> {
 public:
  /// Adds a listener for scene unloads, and removes those of an owner.
  void Register(engine::Callback<const std::string&> action) {
    engine::Scenes::Get().sceneUnloaded.Add(std::move(action));
  }
  void UnRegister(const engine::Referable* owner) { engine::Scenes::Get().sceneUnloaded.Remove(owner); }

 private:
  void OnSingletonInit() override {
    MonoSingleton::OnSingletonInit();
    object().SetActive(false);
  }
};

/// The pool of a component class. Items in use belong to their scene and go with it.
template <class T>
class MonoPool : public Pool<T>, public Singleton<MonoPool<T>> {
 public:
  /// Only the first call counts, except that a template which has since been destroyed is replaced.
  MonoPool& Init(const T& original, int initialSize, int maxSize) {
    this->Configure(initialSize, maxSize);
    if (!_original) _original = original;
    return *this;
  }

 private:
  void OnSingletonInit() override { PoolRoot(); }
  void OnSingletonDestroy() override {
    if (_poolRootObj) _poolRootObj->Destroy();
  }

  T& MakeItem() override { return engine::Instantiate(*_original); }
  void Discard(T& item) override { item.object().Destroy(); }

  void OnItemRecycle(T& item) override {
    item.object().SetActive(false);
    item.object().SetParent(&PoolRoot());
  }

  engine::Object& PoolRoot() {
    if (!_poolRootObj) {
      _poolRootObj = engine::Object::Create(TypeExtension::ReadableName(typeid(MonoPool)) + "_Singleton",
                                            &MonoPoolManager::instance().object());
      _poolRootObj->SetActive(false);
    }
    return *_poolRootObj;
  }

  engine::Ref<const T> _original;
  engine::Ref<engine::Object> _poolRootObj;
};

/// Base of a pooled component class `T`.
template <class T>
class MonoRecycleItem : public engine::Behaviour, public IRecycleable {
 public:
  void OnRecycle() override { object().SetActive(false); }
  /// Gives the item back to its pool.
  virtual void Dispose() { MonoPool<T>::instance().Recycle(static_cast<T*>(this)); }
};

}  // namespace BaseFramework
