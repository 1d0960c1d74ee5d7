#pragma once

#include <atomic>
#include <memory>
#include <stop_token>

#include "framework/tasks/task.h"

namespace BaseFramework {

/// Runs its do and finish actions on a background thread, so those must have no owner. Cancelling takes
/// effect during the delay or between two actions. The task goes back to its pool on the main thread.
class RunableTask : public Task<RunableTask> {
 public:
  /// Real seconds to wait before the do actions.
  RunableTask& Delay(float seconds);
  void Cancel() override;

 private:
  void ExecuteInternal() override;
  void OnRecycle() override;

  float _delayTime = 0;
  std::stop_source _thread{std::nostopstate};
  /// Set by whichever comes first of cancelling and reaching the finish actions.
  std::shared_ptr<std::atomic<bool>> _settled;
};

}  // namespace BaseFramework
