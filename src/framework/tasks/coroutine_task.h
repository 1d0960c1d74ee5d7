#pragma once

#include <functional>
#include <vector>

#include "engine/scene/behaviour.h"
#include "framework/tasks/task.h"

namespace BaseFramework {

/// One step of a `CoroutineTask`.
struct CoroutineTaskStream : SimpleRecycleItem<CoroutineTaskStream> {
  enum class StreamType { Wait, Action };

  StreamType streamType = StreamType::Wait;
  engine::Routine enumerator;
  engine::Callback<> action;

  void OnRecycle() override {
    enumerator = {};
    action = {};
  }
};

/// Steps that wait or act, run in order as one routine of a component. The task stops, without finishing,
/// when that component's object is deactivated or destroyed; with no component it runs on one that lasts.
///
///     _intro = TaskHelper::Create<CoroutineTask>().SetBehaviour(this)
///                  .Do({this, &Hand::Show}).Delay(0.2f).Next({this, &Hand::Move}).Execute();
class CoroutineTask : public Task<CoroutineTask> {
 public:
  CoroutineTask& SetBehaviour(engine::Ref<engine::Behaviour> behaviour);
  engine::Behaviour* GetBehaviour() const { return _behaviour.get(); }
  /// The least real seconds from starting to finishing.
  CoroutineTask& SetMin(float seconds);
  float GetMin() const { return _min; }

  /// Each adds a step that waits. Seconds are the game's; none, like a missing routine or condition, is a
  /// frame.
  CoroutineTask& Delay(float seconds = 0) { return Delay(engine::Seconds(seconds)); }
  CoroutineTask& Delay(engine::Wait instruction);
  CoroutineTask& Delay(engine::Routine routine);
  CoroutineTask& Delay(std::function<bool()> condition);

  /// The same for any number of those, one after the other.
  template <class... Waits>
  CoroutineTask& Wait(Waits... waits) {
    if constexpr (sizeof...(waits) == 0) Delay();
    (Delay(std::move(waits)), ...);
    return *this;
  }

  /// Each adds a step that acts.
  CoroutineTask& Next(Action action);
  CoroutineTask& Do(Action action) override { return Next(std::move(action)); }

  /// Runs the steps up to the first wait before it returns.
  TaskHandle Execute() override;
  /// The same without the manager, which then never recycles the task.
  TaskHandle RealExecute() { return Task::Execute(); }
  void CleanTask() {}
  /// True when the task can no longer run: its component is gone or inactive, or its routine was stopped.
  bool ShouldRecycle() const;

 private:
  void ExecuteInternal() override;
  void OnRecycle() override;
  CoroutineTaskStream& AddStream(CoroutineTaskStream::StreamType type);
  engine::Routine RunSteps();

  engine::Ref<engine::Behaviour> _behaviour;
  std::optional<engine::RoutineHandle> _routine;
  std::vector<engine::Ref<CoroutineTaskStream>> _streams;
  float _min = 0;
};

/// One-shot tasks on a component, which also owns the actions: lambdas, its own methods, or callbacks.
///
///     CoroutineTaskExtension::Delay(this, 0.5f, [this] { ... });
namespace CoroutineTaskExtension {

/// Runs the actions after a routine, a wait instruction or a condition.
template <std::derived_from<engine::Behaviour> Owner, class Wait, class... Actions>
TaskHandle ExecuteTask(Owner* component, Wait wait, Actions... actions) {
  CoroutineTask& task = TaskHelper::Create<CoroutineTask>().SetBehaviour(component).Delay(std::move(wait));
  if constexpr (std::is_arithmetic_v<Wait>)
    task.Name(Format("{0}-delay-{1}", component->object().name(), wait));
  (task.Next({component, std::move(actions)}), ...);
  return task.Execute();
}

/// Runs the actions after some game seconds, or once a condition holds.
template <std::derived_from<engine::Behaviour> Owner, class Wait, class... Actions>
TaskHandle Delay(Owner* component, Wait secondsOrCondition, Actions... actions) {
  return ExecuteTask(component, std::move(secondsOrCondition), std::move(actions)...);
}

}  // namespace CoroutineTaskExtension
}  // namespace BaseFramework
