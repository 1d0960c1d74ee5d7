/*
 * Connects worker threads with the main thread: queued actions go to `MainThreadQueue`, which
 * `Update` drains, and background actions run under a limit on their number.
 */
#include "framework/loom.h"

#include <thread>

#include "engine/base/threads.h"
#include "engine/scene/world.h"
#include "framework/main_thread_queue.h"

namespace BaseFramework {
namespace {

std::atomic<int> runningActions = 0;

bool TakeThread() {
  // If two callers both read 7 of 8, one exchange succeeds and the other fails, so its caller
  // tries again.
  int running = runningActions;
  return running < Loom::maxThreads && runningActions.compare_exchange_strong(running, running + 1);
}

}  // namespace

void Loom::QueueOnMainThread(engine::Callback<> action, float delay) {
  // Only the main thread may create the component.
  if (engine::IsMainThread() && engine::World::Exists()) instance().Init();
  MainThreadQueue::Add(std::move(action), delay);
}

void Loom::RunAsync(std::function<void()> action) {
  while (!TakeThread()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  engine::RunInBackground([action = std::move(action)] {
    try {
      action();
    } catch (...) {
      // Nobody is waiting for the outcome.
    }
    // Reached even after a throw, so the slot is given back.
    --runningActions;
  });
}

void Loom::Update() { MainThreadQueue::Drain(); }

}  // namespace BaseFramework
