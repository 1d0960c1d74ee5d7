#pragma once

#include "core/const/prefs_key.h"
#include "core/records/stored.h"
#include "framework/singleton.h"

/// What the daily reminder remembers.
class NotificationInfo : public BaseFramework::Singleton<NotificationInfo> {
 public:
  /// The text that the last schedule began with.
  Stored<int> notificationRandomIndex{Const::PrefsKey::NOTIFICATION_RANDOM_INDEX, -1};
  Stored<bool> isFirstNotification{Const::PrefsKey::IS_FIRST_NOTIFICATION, true};
};
