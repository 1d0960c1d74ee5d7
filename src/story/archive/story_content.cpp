#include "story/archive/story_content.h"

#include "core/const/analytics.h"
#include "core/const/screens.h"
#include "core/levels/level_manager.h"
#include "core/levels/level_util.h"
#include "core/records/player_data.h"
#include "core/status_manager.h"
#include "engine/rig/rig_graphic.h"
#include "engine/ui/selectable.h"
#include "story/archive/story_archive_controller.h"
#include "story/story_manager.h"

using namespace engine;

namespace {

constexpr float kBeckonSeconds = 2.3f;

int StoryInProgress() { return PlayerData::storyInfo().unlockStoryIndex(); }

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

void StoryContent::OnStoryBtnClick() {
  if (IsDownloading()) return;
  if (!HasPack() && !LevelManager::instance().IsAllPass()) {
    StatusManager::instance().downloadShowFrom = "archive";
    return OfferDownload(StoryManager::IsDownloading(StoryInProgress()), StoryInProgress(), /*isStory=*/true);
  }
  StoryArchiveController::LogEntry(Const::Analytics::SCR_HOME::NAME, /*withStoryCount=*/true);
  Enter();
}

void StoryContent::Enter() {
  StatusManager::instance().isNeedQuizEffect = true;
  StoryArchiveController::Enter(Const::Scene::LOADING);
}

Button& StoryContent::button() const { return *storyBtn; }
bool StoryContent::HasPack() const { return StoryManager::IsStoryEnable(StoryInProgress()); }
bool StoryContent::IsDownloading() const { return StoryManager::IsDownloading(); }

void StoryContent::Download(AssetBundleManager::DownloadProgress progress, Callback<bool> finish) {
  StoryManager::Download(StoryInProgress(), std::move(progress), std::move(finish));
}

void StoryContent::OnDownloadFail() {
  StoryManager::UnRegisterAll();
  SetBusy(true);
  PackButton::OnDownloadFail();
}

void StoryContent::Describe(Fields& fields) {
  PackButton::Describe(fields);
  fields("storyBtn", storyBtn)("redPointSkele", redPointSkele);
}
