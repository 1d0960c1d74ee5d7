#pragma once

#include <functional>

#include "engine/scene/behaviour.h"
#include "services/ads/sdk/listeners.h"

namespace ADSDKv3 {

/// Runs what the SDK's threads queue, in order, once a frame. What an action queues runs in the same frame;
/// one that throws leaves the rest for the next. Every looper drains the same queue.
class AdLooper : public engine::Behaviour, public Common::IMainThreadLooper {
 public:
  /// On an object of its own, which survives scene loads.
  static AdLooper& Create();

  void ExecuteOnMainThread(std::function<void()> action) override;

 private:
  void Update() override;
  void OnDestroy() override;
};

/// The way to the looper from any thread, which never touches the scene.
class ThreadHelper {
 public:
  static void Init() { AdLooper::Create(); }
  static ThreadHelper GetInstance() { return {}; }

  /// Drops the action while there is no looper.
  static void ExecuteOnMainThread(std::function<void()> action);
};

}  // namespace ADSDKv3
