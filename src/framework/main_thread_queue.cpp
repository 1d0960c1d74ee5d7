/*
 * Keeps two lists of actions, one to run at the next drain and one to run at a set game time.
 * `Add` fills them from any thread, and `Drain`, called by `Loom::Update`, empties them on the
 * main thread. Locks are held only while lists change, never while an action runs.
 */
#include "framework/main_thread_queue.h"

#include <atomic>
#include <cmath>
#include <mutex>
#include <vector>

#include "engine/base/console.h"
#include "engine/base/shutdown.h"
#include "engine/base/threads.h"
#include "engine/base/time.h"

namespace BaseFramework::MainThreadQueue {
namespace {

constexpr float kShortestDelay = 0.001f;

struct DelayedQueueItem {
  double time;
  engine::Callback<> action;
};

std::mutex immediateMutex, delayedMutex;
// `immediate` is shared under its mutex. `current` is used only while draining and has no lock, so
// drains must not overlap or nest.
std::vector<engine::Callback<>> immediate, current;
std::vector<DelayedQueueItem> delayed, currentDelayed;
/// The game clock as other threads see it.
std::atomic<double> lastDrainTime = 0;
std::atomic<bool> inUse = false;

void DropAtShutdown() {
  // Registers one callback per run; the callback clears the flag so that the next use registers
  // again.
  if (inUse.exchange(true)) return;
  engine::AtShutdown([] {
    std::scoped_lock lock(immediateMutex, delayedMutex);
    immediate.clear();
    delayed.clear();
    lastDrainTime = 0;
    inUse = false;
  });
}

void RunImmediate() {
  {
    std::scoped_lock lock(immediateMutex);
    // Running from the swapped list lets an action call `Add` without deadlock; an undelayed one
    // then waits for the next drain.
    current.swap(immediate);
  }
  for (const auto& action : current) engine::Guarded(action);
  current.clear();
}

void RunDue(double now) {
  {
    std::scoped_lock lock(delayedMutex);
    const auto isDue = [now](const DelayedQueueItem& item) { return item.time <= now; };
    // Due actions run in the order they were queued, not by due time.
    std::ranges::copy_if(delayed, std::back_inserter(currentDelayed), isDue);
    std::erase_if(delayed, isDue);
  }
  for (const auto& item : currentDelayed) engine::Guarded(item.action);
  currentDelayed.clear();
}

}  // namespace

void Add(engine::Callback<> action, float delay) {
  DropAtShutdown();
  if (std::abs(delay) > kShortestDelay) {
    // Other threads count from the last drain instead of reading the engine's clock.
    const double now = engine::IsMainThread() ? engine::Time::time() : lastDrainTime.load();
    std::scoped_lock lock(delayedMutex);
    delayed.push_back({now + delay, std::move(action)});
  } else {
    std::scoped_lock lock(immediateMutex);
    immediate.push_back(std::move(action));
  }
}

void Drain() {
  DropAtShutdown();
  lastDrainTime = engine::Time::time();
  RunImmediate();
  RunDue(lastDrainTime);
}

}  // namespace BaseFramework::MainThreadQueue
