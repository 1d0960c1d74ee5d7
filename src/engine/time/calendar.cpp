/*
 * Works out the time afresh on each reading, from the system's clock or from a stored start plus
 * the engine's real clock, and then adds the jumps. The mutex guards the one shared setting, which
 * shutdown resets.
 */
#include "engine/time/calendar.h"

#include <chrono>
#include <mutex>

#include "engine/base/shutdown.h"
#include "engine/base/time.h"

namespace engine::Calendar {
namespace {

struct Setting {
  std::optional<DateTime> atEngineStart;
  TimeSpan jumps;
};

std::mutex mutex;
Setting setting;

TimeSpan SinceEngineStart() { return TimeSpan::FromSeconds(Time::realtimeSinceStartup()); }

DateTime SystemNow() {
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
  const auto sinceEpoch = std::chrono::floor<Ticks>(std::chrono::system_clock::now().time_since_epoch());
  return DateTime::UnixEpoch() + TimeSpan::FromTicks(sinceEpoch.count());
}

void ForgetAtShutdown() {
  AtShutdown([] {
    std::scoped_lock lock(mutex);
    setting = {};
  });
}

}  // namespace

DateTime Now() { return UtcNow().ToLocalTime(); }
DateTime Today() { return Now().date(); }

DateTime UtcNow() {
  std::scoped_lock lock(mutex);
  return (setting.atEngineStart ? *setting.atEngineStart + SinceEngineStart() : SystemNow()) + setting.jumps;
}

void StartAt(DateTime now) {
  ForgetAtShutdown();
  std::scoped_lock lock(mutex);
  // Taking off the elapsed time makes later readings add up: set to noon after 10 seconds, it
  // stores 11:59:50 and reads 12:00:05 five seconds on. Earlier jumps are discarded.
  setting = {.atEngineStart = now.ToUniversalTime() - SinceEngineStart()};
}

void Jump(TimeSpan distance) {
  ForgetAtShutdown();
  std::scoped_lock lock(mutex);
  setting.jumps = setting.jumps + distance;
}

}  // namespace engine::Calendar
