/*
 * Compares the stored login times with the clock at a start, opens a new login day if the last
 * login was not today, and derives the flags of the run from the result. The session events depend
 * on those flags, so `UpdateLoginTime` has to run before the session count is set.
 */
#include "core/records/time_info.h"

#include "core/const/analytics.h"
#include "core/const/value.h"
#include "core/records/player_data.h"
#include "engine/storage/prefs.h"
#include "framework/time/date_util.h"
#include "services/analytics/analytics_util.h"

using namespace BaseFramework;
using namespace Const::Analytics;

void TimeInfo::set_sessionCount(int count) {
  _sessionCount = count;
  if (count == 2 && isFirstDay) AnalyticsUtil::LogGrowthEvent(GRT_1R_FINISH::GRT_1R_2SESSION_1D);
  if (loginDayCount() == 2 && isTodayFirstLogin)
    AnalyticsUtil::LogEvent(GRT_1R_FINISH::GRT_1R_SESSION_2D, "useless");
}

void TimeInfo::UpdateLoginTime() {
  const engine::DateTime now = engine::Calendar::Now();
  // Read before `lastLoginTime` is assigned below, which fills this key.
  isFirstLaunch = engine::Prefs::GetString(Const::PrefsKey::LAST_LOGIN_TIME).empty();
  // Comes before the flags, since it may set the `firstLoginTime` and `loginDayCount` they use,
  // and before `lastLoginTime` moves, since the streak needs the old one.
  if (!IsToday(lastLoginTime())) BeginLoginDay(now);

  isFirstDay = IsToday(firstLoginTime());
  isIn7Day = (now - firstLoginTime()).totalDays() <= 7;
  if (isTodayFirstLogin && isIn7Day && loginDayCount() == Const::Value::USER_MARKET_ACTIVE) {
    AnalyticsUtil::LogMarketingEvent(ACT_USER_MARKETING::USER_ACTIVE);
  }

  lastLoginTime = now;
  // A first start has no earlier play time and takes the present one.
  preLastPlayTime = lastPlayTime() == DateUtil::defaultDateTime ? now : lastPlayTime();
  lastPlayTime = now;
}

void TimeInfo::BeginLoginDay(engine::DateTime now) {
  PlayerData::rateInfo().isNewDay = true;
  PlayerData::levelInfo().passLevelCountToday = 0;
  PlayerData::adInfo().interstitalShowCountToday = 0;
  isShouldShowDailyReward = true;
  isTodayFirstLogin = true;
  loginDayCount += 1;
  // A last login on the 4th makes the 5th extend the streak; on the 6th it restarts at 1.
  continuesLoginDayCount = IsToday(lastLoginTime().AddDays(1)) ? continuesLoginDayCount() + 1 : 1;
  if (firstLoginTime() == DateUtil::defaultDateTime) firstLoginTime = now;
}

bool TimeInfo::IsToday(engine::DateTime des, std::optional<engine::DateTime> res) {
  return DateUtil::IsToday(des, res);
}
