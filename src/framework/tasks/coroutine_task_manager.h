#pragma once

#include <vector>

#include "framework/mono_singleton.h"
#include "framework/tasks/coroutine_task.h"

namespace BaseFramework {

/// Runs the tasks that were given no component. It survives scene loads, and so do they.
class CoroutineTaskExecutor : public MonoSingleton<CoroutineTaskExecutor> {};

/// Keeps the tasks under way, and at each scene unload returns to their pool those that can no longer run.
class CoroutineTaskManager : public Singleton<CoroutineTaskManager> {
 public:
  TaskHandle Execute(CoroutineTask& task);

  void CheckAndRecycleTask();
  void CheckAndRecycleTask(CoroutineTask* task);
  static bool CheckTask(const CoroutineTask* task);
  /// Neither the finish nor the cancel actions run.
  void RecycleTask(CoroutineTask& task);

 private:
  struct Entry {
    engine::Ref<CoroutineTask> task;
    TaskHandle use;
  };

  void OnSingletonInit() override;
  void OnSingletonDestroy() override;

  std::vector<Entry> _tasks;
};

namespace TaskHelper {

inline void CheckAndRecycle() { CoroutineTaskManager::instance().CheckAndRecycleTask(); }
inline void CheckAndRecycle(CoroutineTask* task) {
  CoroutineTaskManager::instance().CheckAndRecycleTask(task);
}

}  // namespace TaskHelper
}  // namespace BaseFramework
