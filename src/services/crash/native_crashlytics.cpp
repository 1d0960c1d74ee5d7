/*
 * Gathers errors from two sources, the engine's console and the terminate handler, into records
 * that go out through one signal. Hooks installs both when Register first creates it and takes
 * them down at shutdown. Log lines are filtered by type, split into name and message, and posted
 * on the main thread. A dying process posts at once from the thread that failed.
 */
#include "services/crash/native_crashlytics.h"

#include <cstdlib>

#include "engine/base/stack_trace.h"
#include "engine/base/threads.h"
#include "framework/extensions/string_extension.h"
#include "framework/loom.h"

namespace GameSDK::Crashlytics::NativeCrashlytics {
namespace {

using engine::LogType;

constexpr char kDefaultName[] = "Exception";

std::terminate_handler earlierHandler = nullptr;

void Post(const CrashlyticsException& record) {
  // An error in reporting is logged like any other, and must not be reported in turn.
  thread_local bool posting = false;
  // The old value is tested while the flag is set, so a post raised from inside a handler on this
  // thread returns here; without it, a handler that logs an error would recurse.
  if (std::exchange(posting, true)) return;
  onPostException(record);
  posting = false;
}

void OnTerminate() {
  OnUncaughtExceptionHandler(std::current_exception());
  // A terminate handler must not return, so without an earlier one the process is aborted here.
  earlierHandler ? earlierHandler() : std::abort();
}

class Hooks : public BaseFramework::Singleton<Hooks> {
  void OnSingletonInit() override { earlierHandler = std::set_terminate(OnTerminate); }

  void OnSingletonDestroy() override {
    std::set_terminate(earlierHandler);
    onPostException.Clear();
  }

  engine::Console::Listener _log{
      [](const engine::LogMessage& line) { OnLogMessageReceived(line.text, line.stackTrace, line.type); }};
};

}  // namespace

void Register() { Hooks::instance(); }

void OnLogMessageReceived(std::string_view condition, std::string_view stackTrace, LogType type) {
  if (type == LogType::Log || type == LogType::Warning) return;
  const auto [name, message] = GetMessageParts(condition);
  const CrashlyticsException record(name, message, std::string(stackTrace));
  if (engine::IsMainThread()) return Post(record);
  // The closure holds its own copy of the record, because the views it was built from may be gone
  // when the main thread runs it.
  BaseFramework::Loom::QueueOnMainThread(engine::Callback<>::Unowned([record] { Post(record); }));
}

void OnUncaughtExceptionHandler(const std::exception_ptr& exception) {
  // The pointer is null when terminate was called with no exception in flight, and then there is
  // nothing to record.
  if (!exception) return;
  try {
    std::rethrow_exception(exception);
  } catch (const std::exception& error) {
    Post(CrashlyticsException::FromException(error));
  } catch (...) {
    Post({kDefaultName, "not a standard exception", engine::LastThrowStackTrace()});
  }
}

std::pair<std::string, std::string> GetMessageParts(std::string_view message) {
  using BaseFramework::StringExtension::Trim;
  const std::size_t colon = message.find(':');
  const std::string_view name = Trim(message.substr(0, colon));
  // "IOError: disk full" gives "IOError" and "disk full", but "Could not load: x" has a space
  // before its colon and stays whole under the default name.
  if (colon == message.npos || name.find(' ') != name.npos) return {kDefaultName, std::string(message)};
  return {std::string(name), std::string(Trim(message.substr(colon + 1)))};
}

}  // namespace GameSDK::Crashlytics::NativeCrashlytics
