#pragma once

#include "engine/scene/behaviour.h"
#include "framework/log.h"
#include "framework/singleton.h"

namespace BaseFramework {

/// Base of a manager that is a scene component. The first one to wake is the instance, and by default
/// survives scene loads; a later one destroys its own object. Main thread only. Overrides of `Awake` and
/// `OnDestroy` call these.
template <class T>
class MonoSingleton : public engine::Behaviour, public ISingleton {
 public:
  /// Makes the manager, on an object of its own, when there is none.
  static T& instance() {
    if (T* existing = Existing()) return *existing;
    return engine::Object::Create(TypeExtension::ReadableName(typeid(T)) + "_Singleton").AddComponent<T>();
  }

  /// The instance if there is one. Use this while being destroyed, so as not to make another.
  static T* Existing() { return static_cast<T*>(_instance.get()); }

  virtual void Dispose() { object().Destroy(); }

 protected:
  void Awake() override {
    if (!_instance) {
      _instance = this;
      OnSingletonInit();
    } else if (_instance != this) {
      set_enabled(false);
      object().Destroy();
    }
  }

  void OnDestroy() override {
    if (_instance != this) return;
    OnSingletonDestroy();
    _instance = nullptr;
  }

  void OnSingletonInit() override {
    object().DontDestroyOnLoad();
    if (object().parent()) Log::W(this, "auto add component flag dont destroy on load!");
  }

  void OnSingletonDestroy() override {}

 private:
  static inline engine::Ref<MonoSingleton> _instance;
};

/// Lets its object survive scene loads.
class DontDestroyOnLoad : public engine::Behaviour {
 private:
  void Awake() override { object().DontDestroyOnLoad(); }
};

}  // namespace BaseFramework
