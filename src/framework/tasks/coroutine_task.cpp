#include "framework/tasks/coroutine_task.h"

#include "engine/base/time.h"
#include "framework/tasks/coroutine_task_manager.h"

namespace BaseFramework {
namespace {

using StreamType = CoroutineTaskStream::StreamType;

engine::Routine Await(engine::Wait instruction) { co_await instruction; }

}  // namespace

CoroutineTask& CoroutineTask::SetBehaviour(engine::Ref<engine::Behaviour> behaviour) {
  _behaviour = behaviour;
  return *this;
}

CoroutineTask& CoroutineTask::SetMin(float seconds) {
  _min = seconds;
  return *this;
}

CoroutineTask& CoroutineTask::Delay(engine::Wait instruction) { return Delay(Await(std::move(instruction))); }

CoroutineTask& CoroutineTask::Delay(std::function<bool()> condition) {
  return condition ? Delay(engine::Until(std::move(condition))) : Delay();
}

CoroutineTask& CoroutineTask::Delay(engine::Routine routine) {
  if (!routine) return Delay();
  AddStream(StreamType::Wait).enumerator = std::move(routine);
  return *this;
}

CoroutineTask& CoroutineTask::Next(Action action) {
  AddStream(StreamType::Action).action = std::move(action);
  return *this;
}

CoroutineTaskStream& CoroutineTask::AddStream(StreamType type) {
  auto& stream = PoolHelper::Create<CoroutineTaskStream>();
  stream.streamType = type;
  _streams.emplace_back(stream);
  return stream;
}

TaskHandle CoroutineTask::Execute() { return CoroutineTaskManager::instance().Execute(*this); }

bool CoroutineTask::ShouldRecycle() const {
  const bool stopped = status() == TaskStatus::Executing && _routine && !_routine->IsRunning();
  return stopped || !_behaviour || !_behaviour->object().activeInHierarchy();
}

void CoroutineTask::ExecuteInternal() {
  if (status() != TaskStatus::Unexecuted) return;
  const TaskHandle running = handle();
  Start();
  if (!running || !_behaviour || !_behaviour->isActiveAndEnabled()) return;
  const engine::RoutineHandle routine = _behaviour->StartRoutine(RunSteps());
  running ? void(_routine = routine) : routine.Stop();
}

// Any step may cancel the task, after which `this` may be serving someone else. So each step is moved into
// the routine's own frame before it runs, and the handle is checked after.
engine::Routine CoroutineTask::RunSteps() {
  const TaskHandle running = handle();
  const double startTime = engine::Time::realtimeSinceStartup();
  for (std::size_t i = 0; i < _streams.size(); ++i) {
    if (_streams[i]->streamType == StreamType::Action) {
      std::exchange(_streams[i]->action, {})();
    } else {
      engine::Routine step = std::move(_streams[i]->enumerator);
      co_await step;
    }
    if (!running) co_return;
  }
  while (engine::Time::realtimeSinceStartup() - startTime < _min) co_await engine::NextFrame();
  Finish();
}

void CoroutineTask::OnRecycle() {
  Task::OnRecycle();
  if (const auto routine = std::exchange(_routine, std::nullopt)) routine->Stop();
  _behaviour = nullptr;
  for (const auto& stream : _streams) {
    if (stream) stream->Dispose();
  }
  _streams.clear();
}

}  // namespace BaseFramework
