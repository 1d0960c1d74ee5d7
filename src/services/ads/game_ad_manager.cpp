/*
 * Stands between the game and the ad SDK: starts it, loads the placements, and decides whether an
 * ad may be shown. Init hands over the settings and listeners, and when the SDK reports success
 * InitFinished loads the placements. ShowAD checks the purchase that removes ads, reports the
 * call, checks readiness, and then ties the request to the show. Placement requests register
 * themselves through SetNotify, one listener for each placement id.
 */
#include "services/ads/game_ad_manager.h"

#include "core/const/services.h"
#include "core/records/setting_info.h"
#include "engine/application.h"
#include "framework/log.h"
#include "services/ads/ad_analytics_help.h"
#include "services/ads/ad_info.h"
#include "services/ads/sdk/ad_log.h"
#include "services/ads/sdk/vornik_ad.h"
#include "services/analytics/analytics_util.h"
#include "ui/audio/music_manager.h"

using namespace ADSDKv3;
namespace Log = BaseFramework::Log;

namespace GameAdManager {
namespace {

class ADLoadConfig : public Common::IInitListener {
  void OnSuccess() override {
    Note("OnInitSuccess");
    // Placements are loaded from here and not from Init, so after a failed start none is loaded.
    InitFinished();
  }

  void OnError(const AdError& /*error*/) override { Note("OnInitError"); }

  static void Note(std::string_view outcome) {
    AdLog::Log(outcome);
    Log::I("AdConfig", outcome);
  }
};

class AdAnalyze : public Common::IEventListener {
  void SendEvent(const std::string& eventName, const Common::EventValues& values) override {
    // Events without a name or without values are dropped.
    if (!eventName.empty() && !values.empty()) AnalyticsUtil::LogEvent(eventName, values);
  }
};

/// Loads a placement and gives it a listener until its first request.
template <class Placement>
void Load(const char* placementId, std::string_view kind) {
  VornikAd::Get().Load(placementId);
  // The returned pointer is dropped on purpose: SetNotify has already handed the request to the
  // SDK, which keeps it.
  Placement::Create(placementId);
  AdLog::Log("Load {0} Ad:{1}", kind, placementId);
}

bool IsReady(const std::string& placementId) {
  return VornikAd::Get().IsValid(placementId, false, placementId);
}

/// Returns what undoes it.
engine::Callback<> MuteMusic() {
  // If the player has music off there is nothing to mute, and so nothing to undo when the ad ends.
  if (!SettingInfo::instance().isMusicOn()) return {};
  MusicManager::instance().set_mute(true);
  return [] { MusicManager::instance().set_mute(false); };
}

}  // namespace

void Init(bool debug, bool /*online*/, int abTestId, std::string_view /*mediaSource*/) {
  AdLog::Log("GameAdManager init start");
  VornikAd::Get().Init(VornikAdSettings(engine::Application::kIdentifier, engine::Application::version())
                           .SetProductionId(Const::Account::AD_PRODUCTION_ID)
                           .SetAbTestGroup(std::to_string(abTestId))
                           .SetLoadStrategy(LoadStrategy::Local)
                           .SetOnline(!debug)
                           .SetUseV3(false)
                           .SetRelease(!debug)
                           .SetEventListener(std::make_shared<AdAnalyze>())
                           .SetInitListener(std::make_shared<ADLoadConfig>()));
  AdLog::Log("GameAdManager init end");
}

void InitFinished() {
  Load<RewardPlacement>(Placements::kReward, "Reward");
  // Rewarded videos are loaded before this check, because buying the removal of ads takes away
  // just the banner and the interstitial.
  if (isRemoveAds()) return;
  Load<AdPlacement>(Placements::kBanner, "Banner");
  Load<AdPlacement>(Placements::kInterstitial, "Interstital");
}

void UnInit() { VornikAd::Get().Reset(); }

bool isRemoveAds() { return ADInfo::instance().isRemoveAds(); }

bool IsAdBeRemoved(std::string_view placementId) {
  return isRemoveAds() && (placementId == Placements::kBanner || placementId == Placements::kInterstitial);
}

bool IsCanShowAD(const std::string& placementId, std::string_view adFrom, bool isSendAdCall) {
  if (IsAdBeRemoved(placementId)) return false;
  // Reported before the readiness check, so calls that find no ad count as well, but not those for
  // removed ads. ShowAD reports in the same way: a caller that uses both should pass true to one
  // of them, or the call is counted twice.
  if (isSendAdCall) ADAnalyticsHelp::ADCall(placementId, adFrom);
  const bool ready = IsReady(placementId);
  Log::I("GameAdManager", "IsCanShowAD {0}:{1}", placementId, ready);
  return ready;
}

bool ShowAD(AdPlacement& adPlacement, bool isSendAdCall) {
  const std::string& id = adPlacement.placementID;
  if (IsAdBeRemoved(id)) return false;
  if (isSendAdCall) ADAnalyticsHelp::ADCall(id, adPlacement.adFrom);
  // A banner does not take the screen, so it skips the readiness check, BeginShow and the muting.
  // The true says that it was requested, not that it is visible.
  if (id == Placements::kBanner) {
    VornikAd::Get().ShowBannerAD(id, BannerPosition::BOTTOM, 0);
    return true;
  }
  // Comes before MuteMusic, so a refused request leaves the music playing.
  if (!IsReady(id)) return false;
  // Must come before Show. If the SDK reported an error from within that call, the request would
  // still be Idle and would not end, and the music would stay muted.
  adPlacement.BeginShow(MuteMusic());
  VornikAd::Get().Show(id);
  return true;
}

void CloseAD(const std::string& placementId) { VornikAd::Get().HideBanner(placementId); }

void SetNotify(const std::shared_ptr<AdPlacement>& adPlacement) {
  // The SDK holds one listener for an id, so a new request takes the place of the earlier one,
  // which then hears nothing more, not even the close of its own ad.
  VornikAd::Get().SetADListener(adPlacement->placementID, adPlacement);
}

void RemoveNotify(const std::string& placementID) { VornikAd::Get().SetADListener(placementID, nullptr); }

}  // namespace GameAdManager
