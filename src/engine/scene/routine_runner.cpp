/*
 * Runs started routines until they finish, are stopped or lose their owner. Start runs a routine
 * at once up to its first wait; Step advances it from there, and Resume descends into the routine
 * it awaits. Ended entries stay in the list until Sweep frees them.
 */
#include "engine/scene/routine_runner.h"

#include "engine/base/console.h"
#include "engine/scene/object.h"

namespace engine {

RoutineHandle RoutineRunner::Start(Component& owner, Routine routine, Lasts lasts) {
  if (!routine) return {};
  RunningRoutine& running = *_running.emplace_back(std::make_unique<RunningRoutine>());
  running.owner = owner;
  running.routine = std::move(routine);
  // Comparing counts also catches an owner that was switched off and on again between two steps.
  if (lasts == Lasts::WhileActive) running.deactivations = owner.object().deactivations();
  Advance(running, false);
  return RoutineHandle(running);
}

void RoutineRunner::StopAll(const Component& owner) {
  for (const auto& running : _running) {
    if (running->owner == &owner && running->deactivations) running->ended = true;
  }
}

void RoutineRunner::Step(bool atEndOfFrame) {
  // The count is taken first because a routine may start others, and Start has already advanced
  // those.
  for (std::size_t i = 0, count = _running.size(); i < count; ++i) Advance(*_running[i], atEndOfFrame);
}

// Freeing a routine runs the destructors of its locals, which may start others.
void RoutineRunner::Sweep() {
  for (std::size_t i = 0; i < _running.size(); ++i) {
    if (IsAlive(*_running[i])) continue;
    // Held here so that the entry leaves the list before its destructors run.
    const auto ended = std::move(_running[i]);
    _running.erase(_running.begin() + i--);
  }
}

bool RoutineRunner::IsAlive(const RunningRoutine& running) {
  const Component* owner = running.owner.get();
  // Without a stored count, the owner's count is compared with itself and so matches.
  return !running.ended && owner && !owner->_finished && !owner->_removed &&
         running.deactivations.value_or(owner->object().deactivations()) == owner->object().deactivations();
}

void RoutineRunner::Advance(RunningRoutine& running, bool atEndOfFrame) {
  // An exception skips the assignment, so a routine that throws counts as finished.
  bool done = true;
  Guarded([&] { done = Resume(running.routine, running, atEndOfFrame); });
  if (done) running.ended = true;
}

/// Runs the routine, and those it awaits, as far as their waits allow. True when it has reached its end.
bool RoutineRunner::Resume(Routine& routine, const RunningRoutine& running, bool atEndOfFrame) {
  auto& state = routine._coroutine.promise();
  do {
    if (!IsAlive(running)) return false;
    if (state.awaited) {
      if (!Resume(state.awaited, running, atEndOfFrame) || !IsAlive(running)) return false;
      state.awaited = {};
    } else if (!state.wait.IsOver(atEndOfFrame)) {
      return false;
    }
    // Cleared so that the old wait is gone if the routine now awaits another; the loop then runs
    // that one in the same step.
    state.wait = {};
    routine._coroutine.resume();
  } while (state.awaited);
  return routine._coroutine.done();
}

}  // namespace engine
