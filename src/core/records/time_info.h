#pragma once

#include <optional>

#include "core/const/prefs_key.h"
#include "core/records/stored.h"
#include "framework/singleton.h"

/// When the player plays: launches, login days and sessions. A new day is noticed only at a start.
class TimeInfo : public BaseFramework::Singleton<TimeInfo> {
 public:
  Stored<engine::DateTime> lastLoginTime{Const::PrefsKey::LAST_LOGIN_TIME};
  Stored<engine::DateTime> firstLoginTime{Const::PrefsKey::FIRST_LOGIN_TIME};
  Stored<int> loginDayCount{Const::PrefsKey::LOGIN_DAY_COUNT};
  Stored<int> continuesLoginDayCount{Const::PrefsKey::CONTINUES_LOGIN_DAY_COUNT, 1};
  /// The login bonus is due.
  Stored<bool> isShouldShowDailyReward{"IsShouldShowDailyReward"};
  /// The last moment of play in the run before, and in this one.
  Stored<engine::DateTime> preLastPlayTime{Const::PrefsKey::PRE_LAST_PLAY_TIME};
  Stored<engine::DateTime> lastPlayTime{Const::PrefsKey::LAST_PLAY_TIME};
  Stored<engine::DateTime> lastSessionTime{Const::PrefsKey::LAST_SESSION_TIME};
  Stored<engine::DateTime> lastQuestRefreshTime{Const::PrefsKey::LAST_QUEST_REFRESH_TIME};

  /// Set by `UpdateLoginTime`, for the whole run.
  bool isFirstLaunch = false;
  bool isTodayFirstLogin = false;
  bool isFirstDay = false;
  bool isIn7Day = false;

  int sessionCount() const { return _sessionCount(); }
  /// Also sends the retention events.
  void set_sessionCount(int count);

  /// The bookkeeping of a start.
  void UpdateLoginTime();
  static bool IsToday(engine::DateTime des, std::optional<engine::DateTime> res = {});

 private:
  void BeginLoginDay(engine::DateTime now);

  Stored<int> _sessionCount{Const::PrefsKey::SESSION_COUNT};
};
