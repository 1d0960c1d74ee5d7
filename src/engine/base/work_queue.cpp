/*
 * Passes jobs in posting order to one worker loop, which sleeps until there is work or a stop.
 */
#include "engine/base/work_queue.h"

#include "engine/base/console.h"

namespace engine {

void WorkQueue::Post(std::function<void()> job) {
  std::scoped_lock lock(_mutex);
  _jobs.push_back({std::move(job), BackgroundWork()});
  _posted.notify_one();
}

void WorkQueue::Work(const std::stop_token& stop) {
  std::unique_lock lock(_mutex);
  while (_posted.wait(lock, stop, [this] { return !_jobs.empty(); }) && !stop.stop_requested()) {
    Job job = std::move(_jobs.front());
    _jobs.pop_front();
    // Unlocked while the job runs, so that jobs can be posted meanwhile, even by itself.
    lock.unlock();
    Guarded(std::exchange(job.action, nullptr));
    lock.lock();
  }
}

}  // namespace engine
