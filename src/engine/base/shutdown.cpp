/*
 * Keeps a locked stack of clean-up actions and pops them until none is left.
 */
#include "engine/base/shutdown.h"

#include <mutex>
#include <vector>

namespace engine {
namespace {

std::mutex mutex;
std::vector<std::function<void()>> actions;

}  // namespace

void AtShutdown(std::function<void()> action) {
  std::scoped_lock lock(mutex);
  actions.push_back(std::move(action));
}

void RunShutdownActions() {
  std::unique_lock lock(mutex);
  while (!actions.empty()) {
    auto action = std::move(actions.back());
    actions.pop_back();
    // Released during the call, because an action may register another and this mutex is not
    // recursive.
    lock.unlock();
    action();
    lock.lock();
  }
}

}  // namespace engine
