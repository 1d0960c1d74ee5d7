#pragma once

#include "engine/base/callback.h"
#include "services/ads/game_ad_manager.h"

/// Plays a rewarded video on behalf of `adFrom`. Exactly one of the callbacks follows: a video that cannot be
/// shown counts as skipped.
inline void ShowRewardVideo(std::string_view adFrom, engine::Callback<> onRewarded,
                            engine::Callback<> onSkip = {}) {
  const auto video = RewardPlacement::Create(Placements::kReward, adFrom);
  video->onRewarded = AdPlacement::Handler::Unowned([onRewarded](const std::string&) { onRewarded(); });
  video->onSkip = AdPlacement::Handler::Unowned([onSkip](const std::string&) { onSkip(); });
  if (!GameAdManager::ShowAD(*video, false)) onSkip();
}
