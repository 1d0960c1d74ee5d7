#pragma once

#include "engine/base/ref.h"

namespace BaseFramework {

enum class TaskStatus { Unexecuted, Executing, Canceled, Done };

class TaskHandle;

class ITask {
 public:
  virtual TaskHandle Execute() = 0;
  /// Cancels an executing task; in any other status it warns and changes nothing.
  virtual void Cancel() = 0;
  virtual TaskStatus status() const = 0;

 protected:
  ~ITask() = default;
};

/// One use of a pooled task, from leaving its pool to going back.
struct TaskLease : engine::Referable {
  explicit TaskLease(ITask& leased) : task(leased) {}
  ITask& task;
};

/// What callers keep of a task. It is empty once the task has gone back to its pool, so it can never reach
/// the work of whoever has the task next.
class TaskHandle {
 public:
  TaskHandle() = default;
  explicit TaskHandle(engine::Ref<TaskLease> lease) : _lease(lease) {}

  explicit operator bool() const { return static_cast<bool>(_lease); }
  bool IsExecuting() const { return _lease && _lease->task.status() == TaskStatus::Executing; }
  void Cancel() const {
    if (_lease) _lease->task.Cancel();
  }

 private:
  engine::Ref<TaskLease> _lease;
};

}  // namespace BaseFramework
