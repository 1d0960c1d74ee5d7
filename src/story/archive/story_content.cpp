#include "story/archive/story_content.h"

#include "core/const/analytics.h"
#include "core/const/screens.h"
#include "core/download/download_dialog.h"
#include "core/levels/level_manager.h"
#include "core/levels/level_util.h"
#include "core/records/player_data.h"
#include "core/status_manager.h"
#include "engine/rig/rig_graphic.h"
#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"
#include "story/archive/story_archive_controller.h"
#include "story/story_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/progress/progress_bar.h"

using namespace engine;

namespace {

constexpr float kBeckonSeconds = 2.3f, kBarSeconds = 0.5f;
constexpr float kBusyAlpha = 0.3f;

int StoryInProgress() { return PlayerData::storyInfo().unlockStoryIndex(); }

void OpenArchive() {
  StatusManager::instance().isNeedQuizEffect = true;
  StoryArchiveController::Enter(Const::Scene::LOADING);
}

}  // namespace

void StoryContent::Awake() { retryBtn->onClick.Add(this, &StoryContent::Load); }

void StoryContent::Init() {
  redPointSkele->Play("ani_home_collections_idle", true);
  StatusManager::instance().isStoryPoint = LevelUtil::IsQuizAvailable();
  _beckoning.Stop();
  _beckoning = InvokeRepeating(0, kBeckonSeconds, {this, &StoryContent::Beckon});
}

void StoryContent::Beckon() {
  if (StatusManager::instance().isStoryPoint) redPointSkele->Play("ani_home_collections");
}

void StoryContent::SetBtnEnable(bool enable) { storyBtn->set_interactable(enable); }

void StoryContent::Show(Face face) {
  SetBtnEnable(face == Face::Button);
  storyBtn->object().GetOrAddComponent<CanvasGroup>().set_alpha(face == Face::Button ? 1 : kBusyAlpha);
  downloadGo->SetActive(face == Face::Progress);
  retryBtn->object().SetActive(face == Face::Retry);
}

void StoryContent::OnStoryBtnClick() {
  if (StoryManager::IsDownloading()) return;
  if (!StoryManager::IsStoryEnable(StoryInProgress()) && !LevelManager::instance().IsAllPass()) {
    StatusManager::instance().downloadShowFrom = "archive";
    return DialogManager::instance().Open<DownloadDialog>(Const::Dialog::DOWNLOAD, {this, &StoryContent::SetUpDialog});
  }
  StoryArchiveController::LogEntry(Const::Analytics::SCR_HOME::NAME, /*withStoryCount=*/true);
  OpenArchive();
}

void StoryContent::SetUpDialog(DownloadDialog& dialog) {
  _showDownloadDialog = true;
  dialog.Init(StoryManager::IsDownloading(StoryInProgress()), StoryInProgress(), {this, &StoryContent::OnDialogClosed},
              {this, &StoryContent::OnDownloadFinish}, /*isStory=*/true, {}, {this, &StoryContent::ShowProgress}, {this, &StoryContent::OnDownloadFail});
}

void StoryContent::OnDialogClosed(bool isDownload) {
  _showDownloadDialog = false;
  if (!isDownload) return;
  if (StoryManager::IsStoryEnable(StoryInProgress())) return OnDownloadFinish();
  StoryManager::IsDownloading() ? Load() : OnDownloadFail();
}

void StoryContent::Load() {
  Show(Face::Progress);
  StoryManager::Download(StoryInProgress(), {this, &StoryContent::OnUpdateProgress},
                         {this, [this](bool success) { success ? OnDownloadFinish() : OnDownloadFail(); }});
}

void StoryContent::OnUpdateProgress(std::int64_t /*current*/, std::int64_t /*total*/, float progress) { ShowProgress(progress); }

void StoryContent::ShowProgress(float share) { progressBar->UpdateProgress(share, kBarSeconds); }

void StoryContent::OnDownloadFinish() {
  Show(Face::Button);
  if (std::exchange(_showDownloadDialog, false)) OpenArchive();
}

void StoryContent::OnDownloadFail() {
  StoryManager::UnRegisterAll();
  Show(Face::Retry);
}

void StoryContent::Describe(Fields& fields) {
  fields("progressBar", progressBar)("storyBtn", storyBtn)("retryBtn", retryBtn)("downloadGo", downloadGo);
  fields("redPointSkele", redPointSkele);
}
