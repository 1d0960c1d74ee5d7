#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

/// `Warning` and `Error` lines are the game's own remarks. `Fault` (a missing asset or text) and `Exception`
/// (one that escaped a callback) mean that the game is broken, and fail a playtest.
enum class LogType { Log, Warning, Error, Fault, Exception };

struct LogMessage {
  LogType type;
  std::string_view text;
  std::string_view stackTrace;  ///< Empty below `Error`.
};

/// The engine's log. Safe from any thread.
namespace Console {

void Log(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
void Fault(std::string_view text);
/// Logs the exception being handled, with the stack it was thrown from. Call it inside a catch block.
void CurrentException();

/// While the log is off, only faults and exceptions get through.
bool enabled();
void set_enabled(bool enabled);

/// Hears every message, on the thread that logged it, for as long as it exists.
class Listener {
 public:
  explicit Listener(std::function<void(const LogMessage&)> hear);
  ~Listener();
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;

  void operator()(const LogMessage& message) const { _hear(message); }

 private:
  std::function<void(const LogMessage&)> _hear;
};

}  // namespace Console

/// Runs `action`; an exception that escapes it is logged and goes no further. True when none did.
template <class Action>
bool Guarded(Action&& action) {
  try {
    std::forward<Action>(action)();
    return true;
  } catch (...) {
    Console::CurrentException();
    return false;
  }
}

}  // namespace engine
