#pragma once

#include <string_view>

#include "engine/time/date_time.h"

/// The other phone platform's notifications, which do nothing on this one.
namespace BaseFramework::iOSNative::Notification {

inline void OpenSystemSetting() {}
inline void Register() {}
inline void Set(std::string_view /*message*/, int /*addDay*/, int /*hour*/, bool /*isRepeatDay*/,
                bool /*isWeek*/) {}
inline void Set(std::string_view /*message*/, engine::DateTime /*newDate*/, bool /*isRepeatDay*/,
                bool /*isWeek*/) {}
inline void Clean() {}
inline bool IsEnabled() { return false; }

}  // namespace BaseFramework::iOSNative::Notification
