/*
 * Turns what the SDK reports about one placement into the game's callbacks, log lines and
 * analytics. Create registers the request as its placement's listener, and GameAdManager::ShowAD
 * calls BeginShow before a full-screen ad. A close, or an error during the show, then leads to
 * End, which runs Settle, onAdClosed and onEnded in that order. A rewarded request overrides
 * Settle to choose between reward and skip.
 */
#include "services/ads/ad_placement.h"

#include "core/records/time_info.h"
#include "framework/log.h"
#include "meta/tasks/quest_achieve_messager.h"
#include "services/ads/ad_analytics_help.h"
#include "services/ads/ad_info.h"
#include "services/ads/game_ad_manager.h"
#include "services/analytics/analytics_util.h"

namespace Log = BaseFramework::Log;
using std::string;

namespace {

constexpr std::string_view kTag = "AdNotify";
constexpr int kFirstWeekMilestone = 56;
constexpr int kFirstDayMilestone = 3;

void CountRewardedShow() {
  // The events test for an exact count, so a milestone passed outside its period is lost. If the
  // third video is watched on the second day, the first-day event is not sent then, nor at the
  // fourth.
  const int count = (ADInfo::instance().rewardShowCount += 1)();
  const TimeInfo& time = TimeInfo::instance();
  if (count == kFirstWeekMilestone && time.isIn7Day) AnalyticsUtil::LogMarketingEvent("user_ads_reward");
  if (count == kFirstDayMilestone && time.isFirstDay) AnalyticsUtil::LogGrowthEvent("grt_1r_3rewardad_1d");
}

}  // namespace

std::shared_ptr<AdPlacement> AdPlacement::Create(std::string_view placementId, std::string_view adFrom) {
  std::shared_ptr<AdPlacement> placement(new AdPlacement(placementId, adFrom));
  GameAdManager::SetNotify(placement);
  return placement;
}

void AdPlacement::BeginShow(engine::Callback<> onEnded) {
  _state = State::Showing;
  _onEnded = std::move(onEnded);
}

void AdPlacement::OnADLoaded(const string& /*platform*/) {
  Log::I(kTag, "OnAdLoad {0}", placementID);
  onADLoaded(placementID);
}

void AdPlacement::OnError(const string& /*platform*/, const ADSDKv3::AdError& /*error*/) {
  Log::I(kTag, "OnAdLoadFailed");
  onAdLoadFailed();
  // An error while Idle is just a failed load. During a show it must also end the request, or the
  // music muted by ShowAD would stay muted.
  if (_state == State::Showing) End(true);
}

void AdPlacement::OnADShow(const string& platform) {
  Log::I(kTag, "OnAdShow {0}", placementID);
  onAdShow(placementID);
  ADAnalyticsHelp::ADShow(placementID, platform);
}

void AdPlacement::OnADClick(const string& platform) {
  Log::I(kTag, "OnAdClicked {0}", placementID);
  onAdClicked(placementID);
  ADAnalyticsHelp::ADClick(placementID, platform);
}

void AdPlacement::OnADClose(const string& /*platform*/) {
  // Some networks follow an error with a close, and the requester has been answered by then.
  if (_state != State::Failed) End(false);
}

void AdPlacement::End(bool failed) {
  // The state and callback are taken before any handler runs, so a handler that starts this
  // request again does not have its new ones overwritten.
  _state = failed ? State::Failed : State::Idle;
  const engine::Callback<> onEnded = std::exchange(_onEnded, nullptr);
  engine::Guarded([&] { Settle(failed); });
  Log::I(kTag, "OnAdClosed {0}", placementID);
  engine::Guarded([&] { onAdClosed(placementID); });
  onEnded();
}

std::shared_ptr<RewardPlacement> RewardPlacement::Create(std::string_view placementId,
                                                         std::string_view adFrom) {
  std::shared_ptr<RewardPlacement> placement(new RewardPlacement(placementId, adFrom));
  GameAdManager::SetNotify(placement);
  return placement;
}

void RewardPlacement::OnADShow(const string& platform) {
  AdPlacement::OnADShow(platform);
  ADAnalyticsHelp::ADShowFrom(placementID, adFrom);
  CountRewardedShow();
}

void RewardPlacement::OnADClick(const string& platform) {
  AdPlacement::OnADClick(platform);
  ADAnalyticsHelp::ADClickFrom(placementID, adFrom);
}

void RewardPlacement::Settle(bool failed) {
  // The exchange comes first so that the flag is cleared even on failure, and the next show cannot
  // inherit a reward. A completed video that then fails counts as skipped.
  if (!std::exchange(isRewarded, false) || failed) return onSkip(placementID);
  onRewarded(placementID);
  QuestAchieveMessager::SendEvent(GameTasks::kVideoWatched);
}
