/*
 * Names the entries under which player state is kept between runs. The string identifies a saved
 * value, so a constant's identifier can be renamed freely but its text cannot. Changing the text
 * leaves the old value behind under the old key, and reads under the new key do not find it unless
 * the value is migrated. The strings here are all distinct, and a new one must be too, or two
 * settings would overwrite each other.
 */
#pragma once

/// Keys of the preferences store. Saves depend on them, misspellings included.
namespace Const::PrefsKey {

inline constexpr char IS_CCPA_ACCEPTED[] = "IsCCPAAccepted";
inline constexpr char APP_VERSION[] = "AppVersion";
inline constexpr char PLAYER_COINS[] = "Coins";
// An entry of its own beside `PLAYER_COINS`: writing one leaves the other as it was, so code that
// moves coins between them has to write both.
inline constexpr char PLAYER_CACHED_COINS[] = "CachedCoin";
inline constexpr char USER_PAY[] = "UserPay";
// The stored text begins with "Use", not "User", and so does that of `USER_STICK`, whereas
// `USER_PAY` matches its key. When searching a save, go by the string and not the identifier.
inline constexpr char USER_HINT[] = "UseHint";
inline constexpr char USER_STICK[] = "UseStick";
inline constexpr char UNLOCK_LEVEL_INDEX[] = "UnlockLevelIndex";
inline constexpr char LEVEL_BOX_PROGRESS[] = "LevelBoxProgress";
inline constexpr char PASS_LEVEL_COUNT_TODAY[] = "PassLevelCountToday";
inline constexpr char EXTRA_WORDS[] = "ExtraWords";
inline constexpr char EXTRA_CURRENT_COUNT[] = "ExtraCurrentCount";
inline constexpr char EXTRA_TOTAL_COUNT[] = "ExtraTotalCount";
inline constexpr char EXTRA_REWARD_COUNT[] = "ExtraRewardCount";
inline constexpr char DC_REMOVE_COUNT[] = "DCRemoveCount";
// Start and duration are separate entries that mean something only together. In one common unit, a
// start of 1000 and a duration of 600 would end at 1600, so a new period needs both written. The
// change, hint and stick groups below are laid out in the same way.
inline constexpr char DC_REMOVE_COSTHALVE_START_TIME[] = "DCRemoveCostHalveStartTime";
inline constexpr char DC_REMOVE_COSTHALVE_DURATION[] = "DCRemoveCostHalveDuration";
inline constexpr char DC_CHANGE_COUNT[] = "DCChangeCount";
inline constexpr char DC_CHANGE_COSTHALVE_START_TIME[] = "DCChangeCostHalveStartTime";
inline constexpr char DC_CHANGE_COSTHALVE_DURATION[] = "DCChangeCostHalveDuration";
inline constexpr char HINT_FREE_COUNT[] = "HintFreeCount";
inline constexpr char HINT_COSTHALVE_START_TIME[] = "HintCostHalveStartTime";
inline constexpr char HINT_COSTHALVE_DURATION[] = "HintCostHalveDuration";
inline constexpr char STICK_FREE_COUNT[] = "StickFreeCount";
inline constexpr char STICK_COSTHALVE_START_TIME[] = "StickCostHalveStartTime";
inline constexpr char STICK_COSTHALVE_DURATION[] = "StickCostHalveDuration";
// The capital L is part of the key; "IsStickUnlock" would be a different string.
inline constexpr char IS_STICK_UNLOCK[] = "IsStickUnLock";
inline constexpr char IS_GET_STICK_GUIDE_FREECOUNT[] = "IsGetStickGuideFreeCount";
inline constexpr char UNLOCK_STORY_INDEX[] = "UnlockStoryIndex";
inline constexpr char UNLOCK_SECTION_INDEX[] = "UnlockSectionIndex";
inline constexpr char IS_FILMHEAD_DONE[] = "IsFilmheadDone";
inline constexpr char IS_STICK_GUIDE_DONE[] = "IsStickGuideDone";
inline constexpr char IS_HINT_GUIDE_DONE[] = "IsHintGuideDone";
inline constexpr char IS_EXTRA_GUIDE_DONE[] = "IsExtraGuideDone";
// The key reads "Bouns" where the identifier says BONUS. Respelling it would detach the flag from
// existing saves, and the guide would then look as if it had not been done.
inline constexpr char IS_BONUS_GUIDE_DONE[] = "IsBounsGuideDone";
inline constexpr char IS_NOTIFICATION_ON[] = "IsNotificationOn";
inline constexpr char IS_MUSIC_ON[] = "IsMusicOn";
inline constexpr char IS_SOUND_ON[] = "IsSoundOn";
inline constexpr char LAST_PLAY_TIME[] = "LastPlayTime";
inline constexpr char PRE_LAST_PLAY_TIME[] = "PreLastPlayTime";
inline constexpr char LAST_LOGIN_NET_TIME[] = "LastLoginNetTime";
inline constexpr char LAST_LOGIN_TIME[] = "LastLoginTime";
inline constexpr char FIRST_LOGIN_TIME[] = "FirstLoginTime";
inline constexpr char LOGIN_DAY_COUNT[] = "LoginDayCount";
inline constexpr char CONTINUES_LOGIN_DAY_COUNT[] = "ContinuesLoginDayCount";
inline constexpr char LEVEL_PASS_TIME[] = "LevelPassTime";
inline constexpr char SESSION_COUNT[] = "SessionCount";
inline constexpr char LAST_SESSION_TIME[] = "LastSessionTime";
inline constexpr char LAST_QUEST_REFRESH_TIME[] = "LastQuestRefreshTime";
inline constexpr char RATE_US_REFUSE_COUNT[] = "RateUsRefuseCount";
inline constexpr char RATE_US_FINISH[] = "RateUsFinish";
// The digits belong to the key, so a different number starts a fresh entry and leaves this one
// untouched. The V of the identifier is not stored.
inline constexpr char SURVEY_STATE_V122[] = "SurveyState122";
inline constexpr char NOTIFICATION_RANDOM_INDEX[] = "NotificationRandomIndex";
inline constexpr char IS_FIRST_NOTIFICATION[] = "IsFirstNotification";
inline constexpr char IS_REMOVE_ADS[] = "IsRemoveAds";
inline constexpr char IS_FREEBTN_CLICKED[] = "IsFreeBtnClicked";
inline constexpr char AD_INT_SHOW_COUNT[] = "ADIntShowCount";
inline constexpr char REMOVEADSDIALOG_SHOWTIME[] = "RemoveADSDialogShowTime";
inline constexpr char REMOVEADSDIALOG_SHOWCOUNT[] = "RemoveADSDialogShowCount";
inline constexpr char AD_REWARD_SHOWCOUNT[] = "ADRewardShowCount";
// From here on, the leading F is part of each key. "FUnlockStory" is therefore unrelated to
// "UnlockStoryIndex", and setting one has no effect on the other.
inline constexpr char F_UNLOCK_STORY[] = "FUnlockStory";
inline constexpr char F_START_STORY[] = "FStartStory";
inline constexpr char F_FINISH_STORY[] = "FFinishStory";
inline constexpr char F_NEW_STORY_GUIDE[] = "FNewStoryGuide";
inline constexpr char F_UNLOCK_FRAGMENT[] = "FUnlockFragment";
inline constexpr char F_START_FRAGMENT[] = "FStartFragment";
inline constexpr char F_START_FRAGMENT_DRAG[] = "FStartFragmentDrag";
inline constexpr char F_PLAY_FRAGMENT_DRAG[] = "FPlayFragmentDrag";
inline constexpr char F_START_LEVEL[] = "FStartLevel";
inline constexpr char F_PLAY_LEVEL[] = "FPlayLevel";

}  // namespace Const::PrefsKey
