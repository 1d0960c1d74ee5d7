/*
 * Sends finished log lines to the engine's console or to the platform's log. The level and the
 * switch between the two are atomics, since lines may come from any thread. `WriteLine` doesn't
 * test the level; `Write` in the header does so before it formats anything.
 */
#include "framework/log.h"

#include "engine/base/console.h"
#include "engine/base/shutdown.h"
#include "framework/native/log_sinks.h"

namespace BaseFramework::Log {
namespace {

std::atomic<LogLevel> leastLevel = LogLevel::Verbose;
std::atomic<bool> useConsole = false;

void ToConsole(LogLevel level, const std::string& line) {
  // Assert ranks above Error and takes this branch too.
  if (level >= LogLevel::Error) return engine::Console::Error(line);
  level == LogLevel::Warn ? engine::Console::Warning(line) : engine::Console::Log(line);
}

void ToPlatform(LogLevel level, const std::string& tag, const std::string& message) {
  switch (level) {
    case LogLevel::Verbose:
      return Log2Android::V(tag, message);
    case LogLevel::Debug:
      return Log2Android::D(tag, message);
    case LogLevel::Info:
      return Log2Android::I(tag, message);
    case LogLevel::Warn:
      return Log2Android::W(tag, message);
    default:
      return Log2Android::E(tag, message);
  }
}

}  // namespace

LogLevel logLevel() { return leastLevel; }
bool logTesselStack() { return useConsole; }

void set_logLevel(LogLevel level) {
  // The exchange yields the level being replaced, which the shutdown callback puts back.
  engine::AtShutdown([before = leastLevel.exchange(level)] { leastLevel = before; });
}

void set_logTesselStack(bool toConsole) {
  useConsole = toConsole;
  // Unlike the level, this goes back to a fixed value, whatever was set before.
  engine::AtShutdown([] { useConsole = false; });
}

void WriteLine(LogLevel level, std::string_view owner, const std::string& message) {
  const std::string tag = Format(TAG_FORMAT, owner) + " ";
  // The console is also the fallback where the platform's log is not available.
  if (useConsole || !Log2Android::IsAvailable()) return ToConsole(level, tag + " " + message);
  ToPlatform(level, tag, message);
}

}  // namespace BaseFramework::Log
