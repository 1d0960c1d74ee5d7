/*
 * Decides when an interstitial or the offer to remove ads may appear, from stored counters and
 * this run's last interstitial.
 */
#include "services/ads/ad_info.h"

#include "core/records/player_data.h"
#include "engine/base/time.h"
#include "framework/time/date_util.h"
#include "services/ads/game_ad_manager.h"

using namespace Const::Value;

void ADInfo::set_isRemoveAds(bool removed) {
  _isRemoveAds = removed;
  if (removed) GameAdManager::CloseAD(Placements::kBanner);
}

bool ADInfo::IsCanShowInterstital() {
  if (isRemoveAds() || !IsInterstitialDue()) return false;
  if (!GameAdManager::IsCanShowAD(Placements::kInterstitial, "", true)) return false;
  // Stamped on every true answer, so asking without showing the ad also restarts the wait.
  lastInterstitalTime = engine::Time::time();
  lastInterstitalLevel = PlayerData::levelInfo().unlockIndex();
  return true;
}

bool ADInfo::IsInterstitialDue() const {
  const int level = PlayerData::levelInfo().unlockIndex();
  if (level < AD_INT_ENABLE_LEVEL) return false;
  const double seconds = engine::Time::time() - lastInterstitalTime;
  const int levels = level - lastInterstitalLevel;
  // Enough time or enough levels suffices alone; exactly AD_INT_CD_LEVEL levels also need
  // AD_INT_CD_TIME1. As the last time starts at minus AD_INT_CD_TIME2, the first interstitial has
  // no wait.
  return seconds >= AD_INT_CD_TIME2 || levels > AD_INT_CD_LEVEL ||
         (seconds >= AD_INT_CD_TIME1 && levels == AD_INT_CD_LEVEL);
}

bool ADInfo::IsCanShowRemoveDialog() const {
  return !isRemoveAds() && removeAdsDialogShowCount() < AD_REMOVEADSDIALOG_MAXSHOW &&
         interstitalShowCountToday() >= AD_REMOVEADSDIALOG_SHOWINT &&
         !BaseFramework::DateUtil::IsToday(removeAdsDialogShowTime());
}
