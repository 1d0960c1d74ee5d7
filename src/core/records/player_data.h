/*
 * Gives the game one short name for each saved record and returns the singleton itself by
 * reference. A change made through one caller is therefore seen by the others, and the result
 * should be held as a reference, not a copy. The quiz and daily challenge records are only
 * declared here, while the others come complete with their headers.
 */
#pragma once

#include "core/records/coin_info.h"
#include "core/records/common_info.h"
#include "core/records/funnel_info.h"
#include "core/records/guide_info.h"
#include "core/records/level_info.h"
#include "core/records/level_pass_time_info.h"
#include "core/records/notification_info.h"
#include "core/records/props_info.h"
#include "core/records/rate_info.h"
#include "core/records/setting_info.h"
#include "core/records/time_info.h"
#include "core/records/version_info.h"
#include "level/extra/extra_info.h"
#include "services/ads/ad_info.h"
#include "story/story_info.h"

// Code that uses a member of this record must include the record's own header, as the level
// utilities do.
class QuizInfo;
namespace QRN2::DC {
class DCInfo;
}

/// The door to all that the player keeps between runs. Each record is made on first use. Main thread only.
///
///     if (!PlayerData::guideInfo().isHintGuideDone()) ...     PlayerData::levelInfo().unlockIndex += 1;
namespace PlayerData {

inline VersionInfo& versionInfo() { return VersionInfo::instance(); }
inline LevelInfo& levelInfo() { return LevelInfo::instance(); }
inline StoryInfo& storyInfo() { return StoryInfo::instance(); }
inline ExtraInfo& extraInfo() { return ExtraInfo::instance(); }
// Making this record flushes its cache of earned coins, so the first call can already change the
// balance.
inline CoinInfo& coinInfo() { return CoinInfo::instance(); }
inline PropsInfo& proposInfo() { return PropsInfo::instance(); }
inline SettingInfo& settingInfo() { return SettingInfo::instance(); }
inline TimeInfo& timeInfo() { return TimeInfo::instance(); }
inline RateInfo& rateInfo() { return RateInfo::instance(); }
inline NotificationInfo& notificationInfo() { return NotificationInfo::instance(); }
inline ADInfo& adInfo() { return ADInfo::instance(); }
inline FunnelInfo& funnelInfo() { return FunnelInfo::instance(); }
// The stopwatch subscribes to dialog events when it is made, so dialogs opened before its first
// use do not reach it.
inline LevelPassTimeInfo& levelPassTimeInfo() { return LevelPassTimeInfo::instance(); }
inline GuideInfo& guideInfo() { return GuideInfo::instance(); }
inline CommonInfo& commonInfo() { return CommonInfo::instance(); }

/// Each is defined beside its record.
QuizInfo& quizInfo();
QRN2::DC::DCInfo& dcInfo();

}  // namespace PlayerData
