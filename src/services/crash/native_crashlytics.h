#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/signal.h"
#include "services/crash/crashlytics_exception.h"

/// Turns the errors of the engine's log, and an exception that ends the process, into records.
namespace GameSDK::Crashlytics::NativeCrashlytics {

/// Raised on the main thread, except when the process is ending.
inline engine::Signal<const CrashlyticsException&> onPostException;

/// Starts listening, until shutdown. Later calls do nothing.
void Register();

/// Takes errors, faults and exceptions.
void OnLogMessageReceived(std::string_view condition, std::string_view stackTrace, engine::LogType type);
void OnUncaughtExceptionHandler(const std::exception_ptr& exception);

/// "Name: message" as its two parts; anything else is the message of an "Exception".
std::pair<std::string, std::string> GetMessageParts(std::string_view message);

}  // namespace GameSDK::Crashlytics::NativeCrashlytics
