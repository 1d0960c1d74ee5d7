/*
 * Holds the saved flags that mark tutorials and notices as seen, each under its own storage key.
 */
#pragma once

#include "core/const/prefs_key.h"
#include "core/records/stored.h"
#include "framework/singleton.h"

/// Which tutorials and one-time notices the player has seen.
class GuideInfo : public BaseFramework::Singleton<GuideInfo> {
 public:
  Stored<bool> isFilmHeadDone{Const::PrefsKey::IS_FILMHEAD_DONE};
  Stored<bool> isHintGuideDone{Const::PrefsKey::IS_HINT_GUIDE_DONE};
  Stored<bool> isStickGuideDone{Const::PrefsKey::IS_STICK_GUIDE_DONE};
  Stored<bool> isExtraGuideDone{Const::PrefsKey::IS_EXTRA_GUIDE_DONE};
  Stored<bool> isBonusGuideDone{Const::PrefsKey::IS_BONUS_GUIDE_DONE};
  // The key, not the field's name, ties a flag to the saved data. It has to stay exactly as
  // spelled, here and below, or players who have seen the guide would count as new to it.
  Stored<bool> isDCGuideDone{"IsDCGuideDone"};
  Stored<bool> isHomeGuideDone{"IsHomeGuideDone"};
  Stored<bool> isAllPassDone{"IsAllPassDone"};
  Stored<bool> isQuizGuideDone{"IsQuizGuideDone"};
  Stored<bool> isQuizMasterGuideDone{"IsQuizMasterGuideDone"};
  Stored<bool> isArchiveButtonShowed{"IsArchiveButtonShowed"};
  Stored<bool> isGameDCGuideDone{"IsGameDCGuideDone"};
  Stored<bool> isDailyBonusGuideDone{"IsDailyBonusGuideDone"};
  Stored<bool> isAchieveGuideDone{"IsAhieveGuideDone"};
};
