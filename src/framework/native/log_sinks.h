#pragma once

#include <string>
#include <string_view>

namespace BaseFramework {

/// The platform's log. It is only ever called on the main thread: lines from others wait for the next frame.
namespace Log2Android {

inline constexpr std::string_view ANDROID_LOG_CLASS = "android.util.Log";

/// False in a program that has no host, such as the content compiler.
bool IsAvailable();

void V(const std::string& tag, const std::string& message);
void D(const std::string& tag, const std::string& message);
void I(const std::string& tag, const std::string& message);
void W(const std::string& tag, const std::string& message);
void E(const std::string& tag, const std::string& message);

}  // namespace Log2Android

/// The Windows debugger's log, which this platform does not have.
namespace Log2Win32 {

inline void Log(std::string_view /*message*/) {}
inline void Log(std::string_view /*tag*/, std::string_view /*message*/) {}

}  // namespace Log2Win32

/// The other phone platform's log, which has no operations on this one.
namespace Log2iOS {}

}  // namespace BaseFramework
