/*
 * Carries work from any thread to the frame update through one queue behind one lock. Callers
 * append to the back, and `Update` empties it from the front with the lock held, so a slow action
 * also holds up threads that want to queue. A count of living loopers decides whether work is
 * accepted.
 */
#include "services/ads/sdk/ad_looper.h"

#include <deque>
#include <mutex>

namespace ADSDKv3 {
namespace {

// Recursive because an action run by `Update` may queue another on the thread that already holds
// the lock.
std::recursive_mutex mutex;
std::deque<std::function<void()>> executeOnMainThreadQueue;
int loopers = 0;

}  // namespace

AdLooper& AdLooper::Create() {
  engine::Object& object = engine::Object::Create("AdLooper");
  object.DontDestroyOnLoad();
  std::scoped_lock lock(mutex);
  ++loopers;
  return object.AddComponent<AdLooper>();
}

void AdLooper::ExecuteOnMainThread(std::function<void()> action) {
  ThreadHelper::ExecuteOnMainThread(std::move(action));
}

void AdLooper::Update() {
  std::scoped_lock lock(mutex);
  while (!executeOnMainThreadQueue.empty()) {
    const std::function<void()> action = std::move(executeOnMainThreadQueue.front());
    executeOnMainThreadQueue.pop_front();
    if (action) action();
  }
}

void AdLooper::OnDestroy() {
  std::scoped_lock lock(mutex);
  // With two loopers, the first to go leaves 1 and the queue stays; the second leaves 0, and the
  // actions still waiting are dropped.
  if (--loopers == 0) executeOnMainThreadQueue.clear();
}

void ThreadHelper::ExecuteOnMainThread(std::function<void()> action) {
  std::scoped_lock lock(mutex);
  if (loopers > 0) executeOnMainThreadQueue.push_back(std::move(action));
}

}  // namespace ADSDKv3
