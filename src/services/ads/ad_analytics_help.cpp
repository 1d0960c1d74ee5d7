/*
 * Logs ad calls, shows and clicks, with the category from GetCategory first, the action second and
 * the ad's source or platform last. Shows and clicks have two functions each, one for the platform
 * and one for the source, so a caller that wants both on record has to call both.
 */
#include "services/ads/ad_analytics_help.h"

#include "services/ads/ad_placement.h"
#include "services/analytics/analytics_util.h"

namespace ADAnalyticsHelp {

using AnalyticsUtil::LogEvent;
using std::string_view;

string_view GetCategory(string_view placementId) {
  if (placementId == Placements::kBanner) return "ad_game_page_banner";
  return placementId == Placements::kInterstitial ? "ad_level_pass_interstitial" : "ad_game_reward";
}

void ADCall(string_view placementId, string_view adFrom) {
  LogEvent(GetCategory(placementId), "call", adFrom);
}

void ADShow(string_view placementId, string_view platformId) {
  LogEvent(GetCategory(placementId), "show", platformId);
}

void ADShowFrom(string_view placementId, string_view adFrom) {
  LogEvent(GetCategory(placementId), "show_from", adFrom);
}

void ADClick(string_view placementId, string_view platformId) {
  LogEvent(GetCategory(placementId), "click", platformId);
}

void ADClickFrom(string_view placementId, string_view adFrom) {
  LogEvent(GetCategory(placementId), "click_from", adFrom);
}

}  // namespace ADAnalyticsHelp
