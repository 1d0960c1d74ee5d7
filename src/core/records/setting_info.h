#pragma once

#include "core/const/prefs_key.h"
#include "core/records/stored.h"
#include "framework/singleton.h"

/// The switches of the settings dialog, each of which takes effect as it is set.
class SettingInfo : public BaseFramework::Singleton<SettingInfo> {
 public:
  /// The user agreement has been accepted.
  Stored<bool> isCCPAAccepted{Const::PrefsKey::IS_CCPA_ACCEPTED};

  bool isNotificationOn() const { return _isNotificationOn(); }
  void set_isNotificationOn(bool on);
  bool isMusicOn() const { return _isMusicOn(); }
  void set_isMusicOn(bool on);
  bool isSoundOn() const { return _isSoundOn(); }
  void set_isSoundOn(bool on);

 private:
  Stored<bool> _isNotificationOn{Const::PrefsKey::IS_NOTIFICATION_ON, true};
  Stored<bool> _isMusicOn{Const::PrefsKey::IS_MUSIC_ON, true};
  Stored<bool> _isSoundOn{Const::PrefsKey::IS_SOUND_ON, true};
};
