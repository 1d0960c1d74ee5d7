#pragma once

#include <atomic>
#include <string_view>

#include "engine/base/console.h"
#include "framework/text/format.h"

namespace ADSDKv3 {

/// The SDK bridge's own log, silent once a release build has started it.
class AdLog {
 public:
  static constexpr std::string_view TAG = "ADSDK";
  static inline std::atomic<bool> isDebug = true;

  static void SetLog(bool enabled) { isDebug = enabled; }

  static void Log(std::string_view content, const auto&... args) {
    using BaseFramework::Format;
    if (isDebug) engine::Console::Log(Format("[{0}]: {1}", TAG, Format(content, args...)));
  }
};

}  // namespace ADSDKv3
