/*
 * Holds back the rate-us prompt until the story is far enough along; after a refusal it returns
 * only on a new login day once a chip was placed.
 */
#include "core/records/rate_info.h"

#include "core/const/value.h"
#include "core/records/player_data.h"

bool RateInfo::IsCanShowRateUsDialog() const {
  const int storyNumber = PlayerData::storyInfo().unlockStoryIndex() + 1;
  if (rateUsFinish() || rateUsRefuseCount() >= Const::Value::RATE_US_MAX_REFUSE ||
      storyNumber < Const::Value::RATE_US_SHOW_STORY) {
    return false;
  }
  return rateUsRefuseCount() == 0 || (isChipDraged && isNewDay);
}
