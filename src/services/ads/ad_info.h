#pragma once

#include "core/const/prefs_key.h"
#include "core/const/value.h"
#include "core/records/stored.h"
#include "framework/singleton.h"

/// Whether ads have been bought off, and the counters that pace them and the offer to remove them.
class ADInfo : public BaseFramework::Singleton<ADInfo> {
 public:
  Stored<bool> isFreeBtnClicked{Const::PrefsKey::IS_FREEBTN_CLICKED};
  Stored<int> interstitalShowCountToday{Const::PrefsKey::AD_INT_SHOW_COUNT};
  Stored<engine::DateTime> removeAdsDialogShowTime{Const::PrefsKey::REMOVEADSDIALOG_SHOWTIME};
  Stored<int> removeAdsDialogShowCount{Const::PrefsKey::REMOVEADSDIALOG_SHOWCOUNT};
  Stored<int> rewardShowCount{Const::PrefsKey::AD_REWARD_SHOWCOUNT};
  Stored<bool> shouldRemoveAdsShowAfterStoryTen{"removeAds_should_show_after_story_ten"};

  /// The game clock and the unlock index at this run's last interstitial.
  double lastInterstitalTime = -Const::Value::AD_INT_CD_TIME2;
  int lastInterstitalLevel = 0;

  bool isRemoveAds() const { return _isRemoveAds(); }
  void set_isRemoveAds(bool removed);

  /// An answer of true counts as an interstitial let through.
  bool IsCanShowInterstital();
  bool IsCanShowRemoveDialog() const;

 private:
  bool IsInterstitialDue() const;

  Stored<bool> _isRemoveAds{Const::PrefsKey::IS_REMOVE_ADS};
};
