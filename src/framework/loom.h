#pragma once

#include <atomic>
#include <functional>

#include "framework/mono_singleton.h"

namespace BaseFramework {

/// How other threads hand work to the main one: this component runs what they queue, once a frame.
class Loom : public MonoSingleton<Loom> {
 public:
  static inline std::atomic<int> maxThreads = 8;

  /// Does nothing: `Loom::instance().Init()` at start makes sure that the queue is being drained.
  void Init() {}

  /// From any thread. The action runs in a later frame, after `delay` game seconds, unless its owner is gone.
  static void QueueOnMainThread(engine::Callback<> action, float delay = 0);

  /// Runs `action` on a pool thread, first blocking while `maxThreads` are running. Its errors are swallowed.
  static void RunAsync(std::function<void()> action);

 private:
  void Update() override;
};

}  // namespace BaseFramework
