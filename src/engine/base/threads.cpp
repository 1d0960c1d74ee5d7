/*
 * Queues jobs for a pool that grows on demand, and counts the tokens held for work in progress. A
 * queued job carries its token until it has run, so `WaitUntilIdle` covers waiting jobs as well as
 * running ones.
 */
#include "engine/base/threads.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/console.h"
#include "engine/base/shutdown.h"

namespace engine {
namespace {

const std::thread::id mainThread = std::this_thread::get_id();

std::mutex tokenMutex;
std::condition_variable tokenReturned;
int tokensHeld = 0;

/// Grows by a thread whenever all are busy, so that a stalled job never delays another.
class ThreadPool {
 public:
  ~ThreadPool() { Stop(); }

  void Add(std::function<void()> action) {
    std::scoped_lock lock(_mutex);
    _jobs.push_back({std::move(action), BackgroundWork()});
    // The list is empty at first and again after `Stop`, so a pool that is used anew registers its
    // stop anew.
    if (_threads.empty()) AtShutdown([this] { Stop(); });
    // With two idle threads and three queued jobs, one thread is added.
    if (_jobs.size() > _idle) _threads.emplace_back([this](std::stop_token stop) { Work(stop); });
    _added.notify_one();
  }

 private:
  struct Job {
    std::function<void()> action;
    BackgroundWork token;
  };

  void Work(std::stop_token stop) {
    std::unique_lock lock(_mutex);
    for (;;) {
      ++_idle;
      // After a stop request this still returns true while jobs remain, so the queue is worked off
      // before the threads leave.
      const bool hasJob = _added.wait(lock, stop, [this] { return !_jobs.empty(); });
      --_idle;
      if (!hasJob) return;
      Job job = std::move(_jobs.front());
      _jobs.pop_front();
      lock.unlock();
      // Moving the action out destroys it, with all it captured, before the token is given back
      // and while the lock is free.
      Guarded(std::exchange(job.action, nullptr));
      lock.lock();
    }
  }

  void Stop() {
    // Declared before the lock so that it is destroyed after it: the threads are joined there, and
    // they need the mutex to finish.
    std::vector<std::jthread> stopping;
    std::scoped_lock lock(_mutex);
    stopping.swap(_threads);
  }

  std::mutex _mutex;
  std::condition_variable_any _added;
  std::deque<Job> _jobs;
  std::vector<std::jthread> _threads;
  std::size_t _idle = 0;
};

}  // namespace

bool IsMainThread() { return std::this_thread::get_id() == mainThread; }

BackgroundWork::BackgroundWork() {
  std::scoped_lock lock(tokenMutex);
  ++tokensHeld;
}

BackgroundWork::~BackgroundWork() {
  // A token that was moved from no longer counts.
  if (!_held) return;
  std::scoped_lock lock(tokenMutex);
  if (--tokensHeld == 0) tokenReturned.notify_all();
}

bool BackgroundWork::WaitUntilIdle(double seconds) {
  std::unique_lock lock(tokenMutex);
  return tokenReturned.wait_for(lock, std::chrono::duration<double>(seconds), [] { return tokensHeld == 0; });
}

void RunInBackground(std::function<void()> job) {
  static ThreadPool pool;
  pool.Add(std::move(job));
}

std::stop_source RunAbortable(std::function<void(std::stop_token)> job) {
  std::stop_source source;
  RunInBackground([job = std::move(job), stop = source.get_token()] { job(stop); });
  // Newer than the pool's own action, so the job is told to stop before the pool waits for it.
  AtShutdown([source]() mutable { source.request_stop(); });
  return source;
}

}  // namespace engine
