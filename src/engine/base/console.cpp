/*
 * Sends each message to stderr and then to the registered listeners, all under one lock, so
 * messages from different threads do not interleave. Listeners add and remove themselves under
 * that same lock.
 */
#include "engine/base/console.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

#include "engine/base/stack_trace.h"
#include "engine/base/type_name.h"

namespace engine::Console {
namespace {

std::atomic<bool> logEnabled = true;
// Recursive because a listener may itself log, or create another listener, while `Write` holds the
// lock.
std::recursive_mutex mutex;
std::vector<const Listener*> listeners;

void Write(LogType type, std::string_view text, std::string_view stackTrace = {}) {
  std::scoped_lock lock(mutex);
  const std::string line = fmt::format("{}\n{}", text, type == LogType::Exception ? stackTrace : "");
  std::fwrite(line.data(), 1, line.size(), stderr);
  // Goes by index because a listener added during the loop may reallocate the vector.
  for (std::size_t i = 0; i < listeners.size(); ++i) (*listeners[i])({type, text, stackTrace});
}

std::string DescribeCurrentException() {
  try {
    // Rethrows the exception being handled to learn its type; with none in flight this would
    // terminate the program.
    throw;
  } catch (const std::exception& error) {
    return fmt::format("{}: {}", DottedName(typeid(error).name()), error.what());
  } catch (...) {
    const std::type_info* type = abi::__cxa_current_exception_type();
    return fmt::format("{}: not a standard exception", type ? DottedName(type->name()) : "unknown");
  }
}

}  // namespace

void Log(std::string_view text) {
  if (logEnabled) Write(LogType::Log, text);
}

void Warning(std::string_view text) {
  if (logEnabled) Write(LogType::Warning, text);
}

void Error(std::string_view text) {
  if (logEnabled) Write(LogType::Error, text, CurrentStackTrace());
}

void Fault(std::string_view text) { Write(LogType::Fault, text, CurrentStackTrace()); }

void CurrentException() {
  // Taken before the description is built, since a further throw on this thread would replace the
  // recorded stack.
  const std::string stackTrace = LastThrowStackTrace();
  Write(LogType::Exception, DescribeCurrentException(), stackTrace);
}

bool enabled() { return logEnabled; }
void set_enabled(bool enabled) { logEnabled = enabled; }

Listener::Listener(std::function<void(const LogMessage&)> hear) : _hear(std::move(hear)) {
  std::scoped_lock lock(mutex);
  listeners.push_back(this);
}

Listener::~Listener() {
  // Waits for a message that another thread is delivering, so that thread is done with this
  // listener before it goes.
  std::scoped_lock lock(mutex);
  std::erase(listeners, this);
}

}  // namespace engine::Console
