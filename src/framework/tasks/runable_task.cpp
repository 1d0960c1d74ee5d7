/*
 * Runs a pooled task's actions on a background thread and leaves only the closing step to the main
 * thread. The do and finish actions are moved out of the task first, so the worker does not read
 * the task's own lists, and a shared flag settles whether cancelling or finishing wins.
 */
#include "framework/tasks/runable_task.h"

#include <condition_variable>

#include "engine/base/threads.h"
#include "framework/loom.h"

namespace BaseFramework {
namespace {

void Sleep(float seconds, const std::stop_token& stop) {
  std::mutex mutex;
  std::unique_lock lock(mutex);
  const std::chrono::milliseconds time(static_cast<int>(seconds * 1000));
  // The predicate stays false, so only the timeout or a stop request ends the wait.
  std::condition_variable_any().wait_for(lock, stop, time, [] { return false; });
}

}  // namespace

RunableTask& RunableTask::Delay(float seconds) {
  _delayTime = seconds;
  return *this;
}

void RunableTask::ExecuteInternal() {
  if (status() != TaskStatus::Unexecuted) return;
  Start();
  // A start action may have sent the task back to its pool, which leaves no lease.
  if (!lease()) return;
  Loom::instance().Init();
  _settled = std::make_shared<std::atomic<bool>>(false);
  _thread = engine::RunAbortable([delay = _delayTime, work = TakeDoActions(), finish = TakeFinishActions(),
                                  settled = _settled,
                                  conclude = Action(lease(), [this] { Finish(); })](std::stop_token stop) {
    if (delay > 0) Sleep(delay, stop);
    for (const Action& action : work) {
      if (!stop.stop_requested()) action();
    }
    // Exchange returns the old value, so true here means that Cancel came first.
    if (stop.stop_requested() || settled->exchange(true)) return;
    for (const Action& action : finish) action();
    Loom::QueueOnMainThread(conclude);
  });
}

void RunableTask::Cancel() {
  const bool alreadyFinishing = status() == TaskStatus::Executing && _settled->exchange(true);
  if (alreadyFinishing) return;
  _thread.request_stop();
  Task::Cancel();
}

void RunableTask::OnRecycle() {
  Task::OnRecycle();
  std::exchange(_thread, std::stop_source(std::nostopstate)).request_stop();
}

}  // namespace BaseFramework
