#pragma once

#include <functional>
#include <stop_token>
#include <utility>

namespace engine {

bool IsMainThread();

/// Held while work that the game waits for is under way off the main thread. The playtest lets all such work
/// finish between frames, which is what makes its runs replay. Take the token before handing the work over.
class BackgroundWork {
 public:
  BackgroundWork();
  BackgroundWork(BackgroundWork&& other) noexcept : _held(std::exchange(other._held, false)) {}
  BackgroundWork& operator=(BackgroundWork&&) = delete;
  ~BackgroundWork();

  /// Blocks until no token is held, for at most `seconds` of wall time. True when none is.
  static bool WaitUntilIdle(double seconds);

 private:
  bool _held = true;
};

/// Runs `job` on a pool thread under a `BackgroundWork` token. Jobs are awaited at shutdown, so one that
/// can block for long must be abortable.
void RunInBackground(std::function<void()> job);

/// The same for a job that can block for long: it is asked to stop through the source returned, and at
/// shutdown.
std::stop_source RunAbortable(std::function<void(std::stop_token)> job);

}  // namespace engine
