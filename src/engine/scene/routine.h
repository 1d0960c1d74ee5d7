#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/base/ref.h"

namespace engine {

/// What a routine can wait for. The time counts from the `co_await`; every wait but `Until` and `EndOfFrame`
/// takes at least a frame.
class Wait {
 public:
  bool await_ready() const { return _kind == Kind::Condition && _condition(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> routine) const {
    routine.promise().wait = Begun();
  }
  void await_resume() const {}

  bool IsOver(bool atEndOfFrame) const;

 private:
  enum class Kind { Nothing, GameTime, RealTime, Condition, EndOfFrame };

  friend Wait Seconds(float seconds);
  friend Wait RealSeconds(float seconds);
  friend Wait EndOfFrame();
  friend Wait Until(std::function<bool()> condition);

  Wait Begun() const;

  Kind _kind = Kind::Nothing;
  double _time = 0;
  std::int64_t _frame = 0;
  std::function<bool()> _condition;
};

Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
inline Wait NextFrame() { return Seconds(0); }
/// After this frame is drawn.
Wait EndOfFrame();
/// Checked at once and then every frame. Capture by reference: the routine's locals outlive the wait.
Wait Until(std::function<bool()> condition);

/// Work spread over frames, written as a coroutine that awaits `Wait`s and other routines. It does nothing
/// until it is started or awaited, so take parameters by value, and never write one as a capturing lambda.
class [[nodiscard]] Routine {
 public:
  struct promise_type;

  Routine() = default;
  Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, nullptr)) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(_coroutine, other._coroutine);
    return *this;
  }
  ~Routine();

  explicit operator bool() const { return static_cast<bool>(_coroutine); }

  bool await_ready() const { return !_coroutine; }
  void await_suspend(std::coroutine_handle<promise_type> caller);
  void await_resume() const {}

 private:
  friend class RoutineRunner;

  explicit Routine(std::coroutine_handle<promise_type> coroutine) : _coroutine(coroutine) {}

  std::coroutine_handle<promise_type> _coroutine;
};

struct Routine::promise_type {
  // Declared so that this is no aggregate, which the compiler would fill from the routine's own arguments.
  promise_type() = default;

  Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
  std::suspend_always initial_suspend() { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { throw; }

  Wait wait;
  Routine awaited;
};

struct RunningRoutine;

/// Names a started routine or timer. It does nothing once that has ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(Ref<RunningRoutine> running) : _running(running) {}

  bool IsRunning() const;
  void Stop() const;

 private:
  Ref<RunningRoutine> _running;
};

}  // namespace engine
