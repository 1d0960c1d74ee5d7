#pragma once

#include <chrono>
#include <future>
#include <utility>

#include "engine/base/time.h"

namespace engine {

/// A load under way, to be polled on the main thread. It is never done in the frame that began it, however
/// quick the work, so that what follows from it happens in the same frame on every run.
template <class Result>
class Request {
 public:
  explicit Request(std::future<Result> result) : _result(std::move(result)) {}

  bool isDone() const {
    return Time::frameCount() != _startFrame &&
           _result.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
  }
  float progress() const { return isDone() ? 1 : 0; }
  /// What was loaded, or nothing if the load failed. Waits if it is not done.
  const Result& result() const { return _result.get(); }

 private:
  std::shared_future<Result> _result;
  std::int64_t _startFrame = Time::frameCount();
};

}  // namespace engine
