/*
 * Stores each switch and applies it at once; the audio managers take a mute flag, hence the
 * inversion.
 */
#include "core/records/setting_info.h"

#include "core/settings/notification_util.h"
#include "ui/audio/music_manager.h"
#include "ui/audio/sound_manager.h"

void SettingInfo::set_isNotificationOn(bool on) {
  // Stored before the call, because `SetNotification` reads this switch back and schedules nothing
  // while it is off.
  _isNotificationOn = on;
  if (on) {
    NotificationUtil::SetNotification();
  } else {
    NotificationUtil::CleanNotification();
  }
}

void SettingInfo::set_isMusicOn(bool on) {
  MusicManager::instance().set_mute(!on);
  _isMusicOn = on;
}

void SettingInfo::set_isSoundOn(bool on) {
  SoundManager::instance().set_mute(!on);
  _isSoundOn = on;
}
