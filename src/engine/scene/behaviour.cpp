/*
 * Hands a behaviour's routines and timers to the world's runner, and turns each phase of the frame
 * into one virtual call.
 */
#include "engine/scene/behaviour.h"

#include "engine/scene/world.h"

namespace engine {
namespace {

// Serves both kinds of timer: without an interval it ends after the first call. `action` is taken
// by value so that it lives in the coroutine across the waits.
Routine Timer(float delay, std::optional<float> interval, Callback<> action) {
  co_await Seconds(delay);
  Guarded(action);
  while (interval) {
    co_await Seconds(*interval);
    Guarded(action);
  }
}

}  // namespace

RoutineHandle Behaviour::StartRoutine(Routine routine) {
  if (!object().activeInHierarchy()) return {};
  return World::Get().routines().Start(*this, std::move(routine), RoutineRunner::Lasts::WhileActive);
}

void Behaviour::StopAllRoutines() { World::Get().routines().StopAll(*this); }

RoutineHandle Behaviour::Invoke(float delay, Callback<> action) {
  return World::Get().routines().Start(*this, Timer(delay, std::nullopt, std::move(action)),
                                       RoutineRunner::Lasts::UntilDestroyed);
}

RoutineHandle Behaviour::InvokeRepeating(float delay, float interval, Callback<> action) {
  return World::Get().routines().Start(*this, Timer(delay, interval, std::move(action)),
                                       RoutineRunner::Lasts::UntilDestroyed);
}

void Behaviour::JoinFrame() { World::Get().Enlist(*this); }

void Behaviour::Run(Phase phase) {
  switch (phase) {
    case Phase::Start:
      // The bit is set before the call, so it stands even if `Start` throws.
      Skip(phase);
      return Start();
    case Phase::Update:
      return Update();
    case Phase::Animate:
      return Animate();
    case Phase::LateUpdate:
      return LateUpdate();
    default:
      // `Layout` is the one pass left; `Count` only sizes the bitsets.
      return Layout();
  }
}

}  // namespace engine
