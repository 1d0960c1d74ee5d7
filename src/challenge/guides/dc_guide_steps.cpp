/*
 * Holds the tutorial's shared checks and its analytics call; the progress itself is not stored
 * here.
 */
#include "challenge/guides/dc_guide_steps.h"

#include "challenge/dc_manager.h"
#include "core/records/player_data.h"
#include "engine/ui/canvas.h"
#include "framework/text/format.h"
#include "services/analytics/analytics_util.h"

namespace QRN2::DC {

bool DCGuideSteps::IsDue() {
  // The unlock index counts from 0 while the threshold is a level number, hence the 1: index 9 is
  // compared as level 10.
  return !PlayerData::guideInfo().isDCGuideDone() &&
         PlayerData::levelInfo().unlockIndex() + 1 >= Const::Value::GAME_DC_GUIDE_LEVEL &&
         DCManager::IsDCEnable(DCManager::month());
}

void DCGuideSteps::Pass(Step step, std::string_view label) {
  AnalyticsUtil::LogEvent("dlg_guide_daillychallenge", BaseFramework::Format("pass_step{0}", step), label);
}

bool DCGuideSteps::WasRaised(const engine::Object& button) {
  const auto* canvas = button.GetComponent<engine::Canvas>();
  // A button without a canvas of its own counts as never raised.
  return canvas && canvas->sortingLayer != engine::SortingLayer::Default;
}

}  // namespace QRN2::DC
