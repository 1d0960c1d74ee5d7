#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "services/ads/ad_placement.h"

/// Where screens ask for ads. It keeps the banner and the interstitial from a player who has bought their
/// removal, and silences the music under a full-screen ad.
namespace GameAdManager {

/// Starts the SDK; `InitFinished` follows when that succeeds, and loads the placements.
void Init(bool debug, bool online, int abTestId, std::string_view mediaSource);
void InitFinished();
void UnInit();

bool isRemoveAds();
bool IsAdBeRemoved(std::string_view placementId);

/// Whether an ad is ready. `isSendAdCall` reports the asking to analytics.
bool IsCanShowAD(const std::string& placementId, std::string_view adFrom, bool isSendAdCall);
/// When it answers false no callback follows. The banner is always agreed to, unless ads are removed.
bool ShowAD(AdPlacement& adPlacement, bool isSendAdCall);
/// Hides a banner.
void CloseAD(const std::string& placementId);

void SetNotify(const std::shared_ptr<AdPlacement>& adPlacement);
void RemoveNotify(const std::string& placementID);

}  // namespace GameAdManager
