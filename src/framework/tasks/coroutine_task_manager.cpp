/*
 * Tasks are listed with the handle of their current use, and the list is walked at each scene
 * unload and emptied at shutdown. A handle goes empty once its task is back in the pool, so
 * finished entries need no removal of their own: the next Execute sweeps them out.
 */
#include "framework/tasks/coroutine_task_manager.h"

#include "engine/scene/scenes.h"

namespace BaseFramework {

TaskHandle CoroutineTaskManager::Execute(CoroutineTask& task) {
  if (!task.GetBehaviour()) task.SetBehaviour(CoroutineTaskExecutor::instance());
  std::erase_if(_tasks, [](const Entry& entry) { return !entry.use; });
  _tasks.push_back({task, task.handle()});
  return task.RealExecute();
}

void CoroutineTaskManager::CheckAndRecycleTask() {
  // The walk is over a copy, so a change to _tasks while a task is recycled cannot invalidate the
  // loop.
  for (const Entry& entry : std::vector(_tasks)) {
    if (entry.use) CheckAndRecycleTask(entry.task.get());
  }
}

void CoroutineTaskManager::CheckAndRecycleTask(CoroutineTask* task) {
  if (CheckTask(task)) RecycleTask(*task);
}

bool CoroutineTaskManager::CheckTask(const CoroutineTask* task) {
  return task && !task->isRecycled() && task->ShouldRecycle();
}

void CoroutineTaskManager::RecycleTask(CoroutineTask& task) {
  Log::I(this, "Recycle coroutine task [{0}]", task.name());
  task.Dispose();
}

void CoroutineTaskManager::OnSingletonInit() {
  engine::Scenes::Get().sceneUnloaded.Add(this, [this](const std::string&) { CheckAndRecycleTask(); });
}

void CoroutineTaskManager::OnSingletonDestroy() {
  for (const Entry& entry : std::exchange(_tasks, {})) {
    if (entry.use) entry.task->Dispose();
  }
}

}  // namespace BaseFramework
