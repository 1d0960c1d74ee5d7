#pragma once

#include <atomic>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "framework/extensions/string_extension.h"
#include "framework/extensions/type_extension.h"
#include "framework/text/format.h"

namespace BaseFramework {

/// The game's log. Each line is tagged with its owner: `this`, a name, a class as `typeid(SceneHelper)`, or
/// an exception. Nothing is built for a line below the level. Safe from any thread.
///
///     Log::I(this, "switch to {0}", sceneName);
namespace Log {

enum class LogLevel { Verbose = 2, Debug, Info, Warn, Error, Assert };

inline constexpr std::string_view TAG_FORMAT = "[Tessel-{0}]";

LogLevel logLevel();
void set_logLevel(LogLevel level);
/// Whether lines go to the engine's console instead of the platform's log.
bool logTesselStack();
void set_logTesselStack(bool toConsole);

void WriteLine(LogLevel level, std::string_view owner, const std::string& message);

}  // namespace Log

namespace LogTag {

/// What an owner is called in a tag: a simple value by its text, anything else by its class.
template <class Owner>
std::string Of(const Owner& owner) {
  if constexpr (std::is_null_pointer_v<Owner>) {
    return "null";
  } else if constexpr (std::is_same_v<Owner, std::type_info>) {
    return TypeExtension::ReadableName(owner);
  } else if constexpr (std::is_constructible_v<FormatArg, const Owner&>) {
    return ToText(owner);
  } else if constexpr (TypeExtension::IsSimple<Owner>()) {
    return StringExtension::JoinAll(owner, ",");
  } else if constexpr (requires { *owner; }) {
    return owner ? Of(*owner) : "null";
  } else {
    return TypeExtension::ReadableName(typeid(owner));
  }
}

}  // namespace LogTag

namespace Log {

void Write(LogLevel level, const auto& owner, std::string_view message, const auto&... args) {
  if (logLevel() <= level) WriteLine(level, LogTag::Of(owner), Format(message, args...));
}

void V(const auto& owner, std::string_view message, const auto&... args) {
  Write(LogLevel::Verbose, owner, message, args...);
}
void D(const auto& owner, std::string_view message, const auto&... args) {
  Write(LogLevel::Debug, owner, message, args...);
}
void I(const auto& owner, std::string_view message, const auto&... args) {
  Write(LogLevel::Info, owner, message, args...);
}
void W(const auto& owner, std::string_view message, const auto&... args) {
  Write(LogLevel::Warn, owner, message, args...);
}
void E(const auto& owner, std::string_view message, const auto&... args) {
  Write(LogLevel::Error, owner, message, args...);
}

}  // namespace Log
}  // namespace BaseFramework
