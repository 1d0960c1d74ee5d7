#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/signal.h"
#include "services/ads/sdk/listeners.h"

/// The places where the game shows ads.
namespace Placements {

inline constexpr char kBanner[] = "banner_game";
inline constexpr char kInterstitial[] = "interstitial_level_pass";
inline constexpr char kReward[] = "reward_game";

}  // namespace Placements

/// One request for a banner or an interstitial. From its creation it hears all that the SDK says of its
/// placement, until a newer request replaces it; the SDK keeps it alive that long. Callbacks get the
/// placement's id.
///
///     const auto ad = AdPlacement::Create(Placements::kInterstitial);
///     ad->onAdClosed = {this, &LevelPassDialog::Continue};
///     if (!GameAdManager::ShowAD(*ad, true)) Continue();
class AdPlacement : public ADSDKv3::Common::IADListener {
 public:
  using Handler = engine::Callback<const std::string&>;

  /// `adFrom` names who asks, for analytics.
  static std::shared_ptr<AdPlacement> Create(std::string_view placementId, std::string_view adFrom = {});

  const std::string placementID, adFrom;
  Handler onADLoaded, onAdClicked, onAdShow, onAdLeavingApplication, onAdGroupLoad;
  engine::Callback<> onAdLoadFailed;
  /// Also called when a full-screen ad fails after it was agreed to.
  Handler onAdClosed;

  /// The ad is about to take the screen, so the request must end, by a close or an error. `onEnded` is
  /// called after `onAdClosed`.
  void BeginShow(engine::Callback<> onEnded);

  void OnADLoaded(const std::string& platform) override;
  void OnError(const std::string& platform, const ADSDKv3::AdError& error) override;
  void OnADShow(const std::string& platform) override;
  void OnADClick(const std::string& platform) override;
  void OnADClose(const std::string& platform) override;

 protected:
  AdPlacement(std::string_view placementId, std::string_view from) : placementID(placementId), adFrom(from) {}

  /// The ad has left the screen; the close handlers follow.
  virtual void Settle(bool /*failed*/) {}

 private:
  enum class State { Idle, Showing, Failed };

  void End(bool failed);

  State _state = State::Idle;
  engine::Callback<> _onEnded;
};

/// A request for a rewarded video. When it leaves the screen exactly one of `onRewarded` and `onSkip` is
/// called, and then `onAdClosed`.
class RewardPlacement : public AdPlacement {
 public:
  static std::shared_ptr<RewardPlacement> Create(std::string_view placementId, std::string_view adFrom = {});

  Handler onRewarded, onSkip;
  /// From the video's completion until it closes.
  bool isRewarded = false;

  void OnADShow(const std::string& platform) override;
  void OnADClick(const std::string& platform) override;
  void OnRewardedVideoCompleted(const std::string& /*platform*/) override { isRewarded = true; }

 private:
  RewardPlacement(std::string_view placementId, std::string_view from) : AdPlacement(placementId, from) {}

  void Settle(bool failed) override;
};
