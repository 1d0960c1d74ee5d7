/*
 * Decides when a wait is over and how a routine takes on another that it awaits. A wait made by
 * Seconds holds only a duration; Begun turns it into a deadline at the co_await, and the runner
 * then asks IsOver at its steps.
 */
#include "engine/scene/routine.h"

#include "engine/base/time.h"
#include "engine/scene/routine_runner.h"

namespace engine {
namespace {

/// Keeps a wait of a whole number of frames from slipping by one through rounding.
constexpr double kTolerance = 1e-5;

}  // namespace

Wait Wait::Begun() const {
  Wait begun = *this;
  // Half a second awaited at time 2 ends at 2.49999.
  begun._time += (_kind == Kind::RealTime ? Time::realtimeSinceStartup() : Time::time()) - kTolerance;
  begun._frame = Time::frameCount();
  return begun;
}

bool Wait::IsOver(bool atEndOfFrame) const {
  if (_kind == Kind::Nothing) return true;
  // An end-of-frame step finishes EndOfFrame waits, and no other step does.
  if (_kind == Kind::EndOfFrame || atEndOfFrame) return _kind == Kind::EndOfFrame && atEndOfFrame;
  // Even Seconds(0) lasts until the next frame, and a condition that await_ready has just checked
  // is not called again in the same one.
  if (Time::frameCount() == _frame) return false;
  if (_kind == Kind::Condition) return _condition();
  return (_kind == Kind::RealTime ? Time::realtimeSinceStartup() : Time::time()) >= _time;
}

Wait Seconds(float seconds) {
  Wait wait;
  wait._kind = Wait::Kind::GameTime;
  wait._time = seconds;
  return wait;
}

Wait RealSeconds(float seconds) {
  Wait wait = Seconds(seconds);
  wait._kind = Wait::Kind::RealTime;
  return wait;
}

Wait EndOfFrame() {
  Wait wait;
  wait._kind = Wait::Kind::EndOfFrame;
  return wait;
}

Wait Until(std::function<bool()> condition) {
  Wait wait;
  wait._kind = Wait::Kind::Condition;
  wait._condition = std::move(condition);
  return wait;
}

Routine::~Routine() {
  if (_coroutine) _coroutine.destroy();
}

void Routine::await_suspend(std::coroutine_handle<promise_type> caller) {
  // The caller's promise owns the awaited routine from here on, so destroying the caller destroys
  // it too.
  caller.promise().awaited = std::move(*this);
}

bool RoutineHandle::IsRunning() const { return _running && RoutineRunner::IsAlive(*_running); }

void RoutineHandle::Stop() const {
  if (_running) _running->ended = true;
}

}  // namespace engine
