/*
 * Drives the challenge's button on the home screen. UpdateMonth takes the date into _now, rolls
 * the daily record over to it and starts the swing if the quiz is open. A tap refreshes a stale
 * date, then either offers the month's download or enters the challenge. The pack check and the
 * download both use _now, so it must be current before they run.
 */
#include "challenge/home/dc_content.h"

#include "challenge/dc_manager.h"
#include "challenge/guides/dc_guide_steps.h"
#include "challenge/records/dc_info.h"
#include "core/const/analytics.h"
#include "core/const/screens.h"
#include "core/levels/level_util.h"
#include "core/records/player_data.h"
#include "core/status_manager.h"
#include "engine/time/calendar.h"
#include "engine/tween/tweens.h"
#include "framework/time/time_util.h"
#include "services/analytics/analytics_util.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/transition/scene_transition_manager.h"

using namespace Const::Analytics;
using namespace engine;
using namespace QRN2::DC;
using AnalyticsUtil::LogEvent;

namespace {

constexpr float kSwingDegrees = -9;
constexpr float kSwingOutSeconds = 2;
constexpr float kSwingBackSeconds = 1.4f;

// Once the guide is done there is nothing to preload, and an empty routine is returned. Otherwise
// the scene change gets the loading of the guide's dialog as its preparation.
Routine PrepareChallenge() {
  if (PlayerData::guideInfo().isDCGuideDone()) return {};
  return DialogManager::instance().Load(std::string(Const::Dialog::DC_GUIDE));
}

}  // namespace

void DCContent::Init() {
  // Removing first keeps a repeated Init from making one tap retry twice.
  retryBtn->onClick.Remove(this);
  retryBtn->onClick.Add(this, &DCContent::Retry);
  UpdateMonth();
}

void DCContent::UpdateMonth() {
  _now = Calendar::Now();
  monthTmp->SetText(BaseFramework::TimeUtil::GetMonthEN(_now.month()));
  dayTmp->SetText(std::to_string(_now.day()));
  // Done before asking whether the quiz is available, so that the answer is for the new day.
  DCInfo::instance().RollOverTo(_now);

  const bool isOpen = LevelUtil::IsDCAvailable();
  StatusManager::instance().isDCPoint = isOpen;
  pointGo->SetActive(isOpen);
  // UpdateMonth can run again while the button swings; a second loop would fight the first over
  // the rotation.
  if (isOpen && !_swing.IsRunning()) _swing = StartRoutine(Swing());
}

Routine DCContent::Swing() {
  // Tested once per full swing of 3.4 seconds, so the button is back at 0 degrees when the loop
  // ends.
  while (StatusManager::instance().isDCPoint) {
    tween::Rotate(dcBtn->object(), kSwingDegrees, kSwingOutSeconds).SetEase(Ease::Linear);
    co_await Seconds(kSwingOutSeconds);
    tween::Rotate(dcBtn->object(), 0, kSwingBackSeconds).SetEase(Ease::Linear);
    co_await Seconds(kSwingBackSeconds);
  }
}

void DCContent::OnDCBtnClick() {
  if (DCGuideSteps::WasRaised(object())) DCGuideSteps::Pass(DCGuideSteps::Step::Entered);
  LogEvent(SCR_MAP::NAME, SCR_MAP::CLICK_BTN_DAILY_CHALLENGE,
           LevelUtil::AnalyticsStoryName(PlayerData::storyInfo().unlockStoryIndex()));
  // The screen may have stayed open past midnight. Shown on 30 June and tapped on 1 July, it must
  // look for July's pack.
  if (Calendar::Today() != _now.date()) UpdateMonth();
  if (!HasPack()) return OfferDownload(/*isLoading=*/false, _now.month(), /*isStory=*/false);
  LogEvent(SCR_HOME::NAME, "click_btn_dailychallenge", LevelUtil::AanlyticsLevelName());
  Enter();
}

void DCContent::Enter() {
  // The scene changes inside the callback, so if the pack cannot be loaded the player stays on the
  // home screen.
  DCManager::instance().LoadDefaultData([] {
    SceneTransitionManager::ChangeScene(Const::Scene::DC, SceneTransitionManager::kUsualMinSeconds,
                                        PrepareChallenge());
  });
}

bool DCContent::HasPack() const { return DCManager::IsDCEnable(_now.month()); }
bool DCContent::IsDownloading() const { return DCManager::isDowaloading(); }

void DCContent::Download(AssetBundleManager::DownloadProgress progress, Callback<bool> finish) {
  DCManager::Download(_now.month(), std::move(progress), std::move(finish));
}

void DCContent::Retry() {
  DCManager::LogDownload("retry", _now.month());
  Load();
}

void DCContent::Describe(Fields& fields) {
  PackButton::Describe(fields);
  fields("monthTmp", monthTmp)("dayTmp", dayTmp)("dcBtn", dcBtn)("pointGo", pointGo);
  fields.Action("OnDCBtnClick", this, &DCContent::OnDCBtnClick);
}
