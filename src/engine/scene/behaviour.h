#pragma once

#include <bitset>

#include "engine/base/callback.h"
#include "engine/base/signal.h"
#include "engine/scene/fields.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace engine {

/// The passes of a frame in which behaviours are called, in order.
enum class Phase { Start, Update, Animate, LateUpdate, Layout, Count };

/// A component that takes part in the frame and can run routines and timers.
class Behaviour : public Component {
 public:
  /// Runs `routine` up to its first wait, then on from frame to frame. It stops when the object is
  /// deactivated or destroyed, and does not start on an inactive one.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  /// Timers on the game clock. Unlike routines they go on while the object is inactive.
  RoutineHandle Invoke(float delay, Callback<> action);
  RoutineHandle InvokeRepeating(float delay, float interval, Callback<> action);

 protected:
  /// Once, before the first update.
  virtual void Start() {}

  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class World;

  // Called every frame while enabled. These defaults only take the behaviour off the pass.
  virtual void Update() { Skip(Phase::Update); }
  /// After tweens: where rigs and particles move.
  virtual void Animate() { Skip(Phase::Animate); }
  virtual void LateUpdate() { Skip(Phase::LateUpdate); }
  /// Last before drawing: where rectangles are arranged.
  virtual void Layout() { Skip(Phase::Layout); }

  void JoinFrame() final;
  void Run(Phase phase);
  void Skip(Phase phase) { _skipped.set(static_cast<std::size_t>(phase)); }

  using Phases = std::bitset<static_cast<std::size_t>(Phase::Count)>;
  Phases _skipped;
  Phases _listed;
};

}  // namespace engine
