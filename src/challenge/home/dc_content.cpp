#include "challenge/home/dc_content.h"

#include "challenge/dc_manager.h"
#include "challenge/guides/dc_guide_steps.h"
#include "challenge/records/dc_info.h"
#include "core/const/analytics.h"
#include "core/const/screens.h"
#include "core/download/download_dialog.h"
#include "core/levels/level_util.h"
#include "core/records/player_data.h"
#include "core/status_manager.h"
#include "engine/time/calendar.h"
#include "engine/tween/tweens.h"
#include "framework/time/time_util.h"
#include "services/analytics/analytics_util.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/progress/progress_bar.h"
#include "ui/transition/scene_transition_manager.h"

using namespace Const::Analytics;
using namespace engine;
using namespace QRN2::DC;
using AnalyticsUtil::LogEvent;

namespace {

constexpr float kSwingDegrees = -9;
constexpr float kSwingOutSeconds = 2;
constexpr float kSwingBackSeconds = 1.4f;
constexpr float kBarSeconds = 0.5f;
constexpr float kDimmedAlpha = 0.3f;

Routine PrepareChallenge() {
  if (PlayerData::guideInfo().isDCGuideDone()) return {};
  return DialogManager::instance().Load(std::string(Const::Dialog::DC_GUIDE));
}

}  // namespace

void DCContent::Init() {
  retryBtn->onClick.Remove(this);
  retryBtn->onClick.Add(this, &DCContent::Retry);
  UpdateMonth();
}

void DCContent::UpdateMonth() {
  _now = Calendar::Now();
  monthTmp->SetText(BaseFramework::TimeUtil::GetMonthEN(_now.month()));
  dayTmp->SetText(std::to_string(_now.day()));
  DCInfo::instance().RollOverTo(_now);

  const bool isOpen = LevelUtil::IsDCAvailable();
  StatusManager::instance().isDCPoint = isOpen;
  pointGo->SetActive(isOpen);
  if (isOpen && !_swing.IsRunning()) _swing = StartRoutine(Swing());
}

Routine DCContent::Swing() {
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
  if (Calendar::Today() != _now.date()) UpdateMonth();
  if (!DCManager::IsDCEnable(_now.month())) return OfferDownload();
  LogEvent(SCR_HOME::NAME, "click_btn_dailychallenge", LevelUtil::AanlyticsLevelName());
  Enter();
}

void DCContent::Enter() {
  DCManager::instance().LoadDefaultData([] {
    SceneTransitionManager::ChangeScene(Const::Scene::DC, SceneTransitionManager::kUsualMinSeconds,
                                        PrepareChallenge());
  });
}

void DCContent::OfferDownload() {
  _showDownloadDialog = true;
  const auto setUp = [this](DownloadDialog& dialog) {
    const auto showProgress = [this](float progress) { progressBar->UpdateProgress(progress, kBarSeconds); };
    dialog.Init(false, _now.month(), {this, &DCContent::OnDialogClosed}, {this, &DCContent::OnDownloadFinish},
                false, {}, {this, showProgress}, {this, &DCContent::OnDownloadFail});
  };
  DialogManager::instance().Open<DownloadDialog>(Const::Dialog::DOWNLOAD, {this, setUp});
}

void DCContent::OnDialogClosed(bool downloadStarted) {
  _showDownloadDialog = false;
  if (!downloadStarted) return;
  if (DCManager::IsDCEnable(_now.month())) return OnDownloadFinish();
  DCManager::isDowaloading() ? Load() : OnDownloadFail();
}

void DCContent::Load() {
  ShowDownloading(true);
  DCManager::Download(_now.month(), {this, &DCContent::OnUpdateProgress},
                      {this, [this](bool success) { success ? OnDownloadFinish() : OnDownloadFail(); }});
}

void DCContent::Retry() {
  DCManager::LogDownload("retry", _now.month());
  Load();
}

void DCContent::OnUpdateProgress(std::int64_t /*current*/, std::int64_t /*total*/, float progress) {
  progressBar->UpdateProgress(progress, kBarSeconds, {}, {this, &DCContent::OnDownloadFinish});
}

void DCContent::OnDownloadFinish() {
  ShowDownloading(false);
  if (std::exchange(_showDownloadDialog, false)) Enter();
}

void DCContent::OnDownloadFail() {
  retryBtn->object().SetActive(true);
  downloadGo->SetActive(false);
}

void DCContent::ShowDownloading(bool isDownloading) {
  dcBtn->set_interactable(!isDownloading);
  btnGroup->set_alpha(isDownloading ? kDimmedAlpha : 1);
  downloadGo->SetActive(isDownloading);
  retryBtn->object().SetActive(false);
}

void DCContent::Describe(Fields& fields) {
  fields("progressBar", progressBar)("monthTmp", monthTmp)("dayTmp", dayTmp)("dcBtn", dcBtn)("retryBtn",
                                                                                             retryBtn);
  fields("btnGroup", btnGroup)("downloadGo", downloadGo)("pointGo", pointGo);
  fields.Action("OnDCBtnClick", this, &DCContent::OnDCBtnClick);
}
