#include "story/archive/story_archive_controller.h"

#include "core/const/screens.h"
#include "core/records/player_data.h"
#include "core/status_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "story/archive/archive_detail_controller.h"
#include "story/archive/story_archive_list_panel.h"
#include "story/story_analytics.h"
#include "ui/transition/scene_transition_manager.h"

using namespace Const::Analytics;
using namespace engine;
using AnalyticsUtil::LogEvent;
using StoryAnalytics::kArchive;

namespace {

constexpr float kCanvasFadeSeconds = 0.5f;
constexpr char kPlaceName[] = "archive";

bool CameFromLevel() { return StatusManager::instance().archiveShowFrom == Const::Scene::GAME; }

std::string CountLabel(int stories) { return LevelUtil::AnalyticsStoryName(stories - 1); }

}  // namespace

void StoryArchiveController::Enter(std::string_view fromScene) {
  StatusManager::instance().archiveShowFrom = fromScene;
  SceneTransitionManager::ChangeScene(Const::Scene::STORYARCHIVE);
}

void StoryArchiveController::LogEntry(std::string_view event, bool withStoryCount) {
  if (withStoryCount)
    LogEvent(event, "click_btn_archive_max", CountLabel(PlayerData::storyInfo().unlockStoryIndex()));
  const int ready = LevelUtil::GetQuizReadyStoryIndexDesc();
  LogEvent(event, "click_btn_archive_active", ready < 0 ? "none" : LevelUtil::AnalyticsStoryName(ready));
}

void StoryArchiveController::Ready() {
  ArchiveScreen::Ready();
  LogEvent(kArchive, COMMON::SHOW, CountLabel(StoryArchiveListPanel::CountStories()));
  LogEvent(kArchive, COMMON::SHOW_FROM, CameFromLevel() ? "game" : "home");
  tween::Fade(*canvasGroup, 1, kCanvasFadeSeconds);
  storyArchiveListPanel->Init();
}

void StoryArchiveController::OpenStory(int storyIndex) {
  if (!BeginLeaving()) return;
  OnBack({});
  ArchiveDetailController::Enter(storyIndex, SceneTransitionManager::kPageForward);
}

void StoryArchiveController::OpenQuiz(int storyIndex) {
  if (!BeginLeaving()) return;
  OnBack({this, [storyIndex] {
            StatusManager::instance().isAutoClickQuziBtn = true;
            ArchiveDetailController::Enter(storyIndex, SceneTransitionManager::kPageForward);
          }});
}

void StoryArchiveController::OnBack(Callback<> onFinish) {
  StatusManager::instance().archiveDetailShowFrom = kPlaceName;
  SceneTransitionManager::instance().set_paperAniName(SceneTransitionManager::kPageForward);
  tween::KillAll(*canvasGroup);
  tween::Fade(*canvasGroup, 0, kCanvasFadeSeconds);
  ArchiveScreen::OnBack(std::move(onFinish));
}

void StoryArchiveController::GoBack(bool byKey) {
  LogEvent(kArchive, COMMON::CLICK_BTN_BACK);
  LogEvent(SCR_HOME::NAME, COMMON::SHOW_FROM, kPlaceName);
  const bool toLevel = !byKey && CameFromLevel();
  if (toLevel) StatusManager::instance().gameShowFrom = kPlaceName;
  SceneTransitionManager::ChangeScene(toLevel ? Const::Scene::GAME : Const::Scene::LOADING);
}

void StoryArchiveController::Describe(Fields& fields) {
  ArchiveScreen::Describe(fields);
  fields("storyArchiveListPanel", storyArchiveListPanel)("canvasGroup", canvasGroup);
}
