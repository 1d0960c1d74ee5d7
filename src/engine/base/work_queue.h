#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>

#include "engine/base/threads.h"

namespace engine {

/// A thread that runs jobs one after another, each under a `BackgroundWork` token from the moment it is
/// posted. Destroying it waits for the running job and drops the rest.
class WorkQueue {
 public:
  /// From any thread. An exception that escapes the job is logged.
  void Post(std::function<void()> job);

 private:
  struct Job {
    std::function<void()> action;
    BackgroundWork token;
  };

  void Work(const std::stop_token& stop);

  std::mutex _mutex;
  std::condition_variable_any _posted;
  std::deque<Job> _jobs;
  std::jthread _thread{[this](std::stop_token stop) { Work(stop); }};
};

}  // namespace engine
