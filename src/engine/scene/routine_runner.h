#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace engine {

struct RunningRoutine : Referable {
  Ref<Component> owner;
  Routine routine;
  /// How often the owner had been deactivated at the start; absent when that does not end the routine.
  std::optional<std::uint32_t> deactivations;
  bool ended = false;
};

/// Steps every started routine. One that is stopped is only marked, and freed later by `Sweep`, so a routine
/// may stop itself or destroy its owner.
class RoutineRunner {
 public:
  enum class Lasts { WhileActive, UntilDestroyed };

  RoutineHandle Start(Component& owner, Routine routine, Lasts lasts);
  /// Stops the owner's routines, but not its timers.
  void StopAll(const Component& owner);
  void Step(bool atEndOfFrame);
  void Sweep();

  static bool IsAlive(const RunningRoutine& running);

 private:
  static void Advance(RunningRoutine& running, bool atEndOfFrame);
  static bool Resume(Routine& routine, const RunningRoutine& running, bool atEndOfFrame);

  std::vector<std::unique_ptr<RunningRoutine>> _running;
};

}  // namespace engine
