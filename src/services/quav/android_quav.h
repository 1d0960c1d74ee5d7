/*
 * Declares the Android side of IQuav and the listener for its answers. GetUuid returns its value
 * directly, while Generate answers later through the listener, which holds one callback at a time.
 */
#pragma once

#include "engine/bridge/bridge.h"
#include "framework/mono_singleton.h"
#include "services/quav/quav_manager.h"

namespace Quav {

class AndroidQuav : public IQuav {
 public:
  void Init(bool isDebug) override;
  void Generate(OnQuav callback) override;
  std::string GetUuid() override;

 private:
  const engine::bridge::Object _helper = engine::bridge::Class("com.vornik.halden.quav.QuavHelper");
};

/// Where the native library sends the quav, by the name of its object.
class QuavCallbackListener : public BaseFramework::MonoSingleton<QuavCallbackListener> {
 public:
  static const std::string& GetListenerObjectName() { return instance().object().name(); }
  // Replaces the callback of a request still waiting, so its answer would go to the newer one.
  static void SetListener(OnQuav callback) { instance()._listener = std::move(callback); }

  void Describe(engine::Fields& fields) override;

 private:
  void OnSingletonInit() override;
  void OnGenerate(const std::string& quav);

  OnQuav _listener;
};

}  // namespace Quav
