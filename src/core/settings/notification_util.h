#pragma once

#include "core/const/value.h"

/// The reminder that comes every evening.
namespace NotificationUtil {

inline constexpr int notificationTime = Const::Value::NOTIFICATION_TIME;

/// Schedules it anew, from tomorrow, unless the player has switched it off. Errors are only logged.
void SetNotification();
void CleanNotification();

/// The platforms we run on neither block notifications nor ask leave for them.
inline bool IsNotificationAllow() { return true; }
inline void RequestNotification(bool /*isFirst*/) {}

/// `index` wrapped to the number of messages last scheduled.
int GetNotificationIndex(int index);

}  // namespace NotificationUtil
