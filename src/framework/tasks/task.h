#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "framework/pools/pool_helper.h"
#include "framework/tasks/task_handle.h"

namespace BaseFramework {

/// Base of a pooled unit of work `T`. Take one from `TaskHelper::Create`, set it up with chained calls,
/// execute it, and keep at most the handle: it goes back to its pool when it finishes or is cancelled. An
/// exception from an action leaves it in the status it had reached. Main thread only.
template <class T>
class Task : public SimpleRecycleItem<T>, public ITask {
 public:
  using Action = engine::Callback<>;

  T& Name(std::string name) {
    _name = std::move(name);
    return self();
  }
  T& OnStart(Action action) { return Append(_onStart, std::move(action)); }
  virtual T& Do(Action action) { return Append(_doAction, std::move(action)); }
  T& OnFinish(Action action) { return Append(_onFinish, std::move(action)); }
  T& OnCancel(Action action) { return Append(_onCancel, std::move(action)); }
  /// Whether finishing returns the task to its pool. Cancelling always does.
  T& AutoRecycle(bool autoRecycle) {
    _autoRecycle = autoRecycle;
    return self();
  }

  const std::string& name() const { return _name; }
  TaskStatus status() const override { return _status; }
  TaskHandle handle() { return TaskHandle(lease()); }

  TaskHandle Execute() override {
    const TaskHandle executed = handle();
    ExecuteInternal();
    return executed;
  }

  void Cancel() override {
    if (_status != TaskStatus::Executing) {
      static constexpr std::array kNames = {"Unexecuted", "Executing", "Canceled", "Done"};
      return Log::W(this, "cancel failed! you can only cancel executing task, current status is {0}",
                    kNames[static_cast<int>(_status)]);
    }
    _status = TaskStatus::Canceled;
    DoCancel();
  }

  /// Does nothing unless the task is executing.
  void Finish() {
    if (_status != TaskStatus::Executing) return;
    _status = TaskStatus::Done;
    if (Run(_onFinish) && _autoRecycle) this->Dispose();
  }

 protected:
  using Actions = std::vector<Action>;

  virtual void ExecuteInternal() = 0;

  void Start() {
    if (Run(_onStart)) _status = TaskStatus::Executing;
  }
  void Do() {
    if (_status == TaskStatus::Executing) Run(_doAction);
  }
  virtual void DoCancel() {
    if (Run(_onCancel)) this->Dispose();
  }

  void OnCreate() override { _lease.emplace(*this); }
  void OnReset() override { _status = TaskStatus::Unexecuted; }
  void OnRecycle() override {
    _lease.reset();
    for (Actions* actions : {&_onStart, &_doAction, &_onFinish, &_onCancel}) actions->clear();
  }

  /// Owns the callbacks that must not reach the task's next use.
  TaskLease* lease() { return _lease ? &*_lease : nullptr; }
  Actions TakeDoActions() { return std::exchange(_doAction, {}); }
  Actions TakeFinishActions() { return std::exchange(_onFinish, {}); }

 private:
  T& self() { return static_cast<T&>(*this); }

  T& Append(Actions& actions, Action action) {
    actions.push_back(std::move(action));
    return self();
  }

  /// Runs a copy of the list, since an action may send the task back to its pool. False when one did.
  bool Run(Actions actions) {
    const TaskHandle running = handle();
    for (const Action& action : actions) action();
    return static_cast<bool>(running);
  }

  std::string _name;
  Actions _onStart, _doAction, _onFinish, _onCancel;
  bool _autoRecycle = true;
  TaskStatus _status = TaskStatus::Unexecuted;
  std::optional<TaskLease> _lease;
};

/// Runs its start, do and finish actions before `Execute` returns.
class SimpleTask : public Task<SimpleTask> {
 private:
  void ExecuteInternal() override {
    const TaskHandle running = handle();
    Start();
    if (running) Do();
    if (running) Finish();
  }
};

namespace TaskHelper {

template <class T>
T& Create(typename SimpleCreator<T>::Factory factory = {}) {
  return PoolHelper::Create<T>(std::move(factory));
}

}  // namespace TaskHelper
}  // namespace BaseFramework
