/*
 * Leaves the story scene on a tap of the button or a press of the back key, both through OnReturn.
 * The key is polled in Update and ignored while the scene is covered. Where the player came from
 * decides which scene follows.
 */
#include "story/detail/story_detail_return_btn.h"

#include "core/const/screens.h"
#include "core/status_manager.h"
#include "engine/input/input.h"
#include "engine/ui/selectable.h"
#include "story/detail/story_detail_controller.h"
#include "story/detail/story_menu.h"
#include "story/story_analytics.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/transition/scene_transition_manager.h"

using namespace engine;
using Const::Analytics::COMMON;

void StoryDetailReturnBtn::Awake() {
  object().GetOrAddComponent<Button>().onClick.Add(this, &StoryDetailReturnBtn::OnReturn);
}

void StoryDetailReturnBtn::Update() {
  const StoryDetailController& scene = StoryDetailController::instance();
  const bool isCovered =
      !scene.hasStarted() || !EventSystem::enabled() || DialogManager::instance().IsDialogShowing();
  // The exchange stands first so that the state is stored on every frame. If a dialog closes on
  // this frame's key press, the old value is still true and the press is ignored; from the next
  // uncovered frame on, the key works.
  if (std::exchange(_wasCovered, isCovered) || isCovered || !Input::backPressed()) return;
  StoryAnalytics::LogStory(StoryAnalytics::kScreen, COMMON::CLICK_ANDROID_BACK, scene.storyIndex());
  OnReturn();
}

void StoryDetailReturnBtn::OnReturn() {
  StoryDetailController& scene = StoryDetailController::instance();
  scene.storyMenu->HideTopBar();
  AnalyticsUtil::LogEvent(StoryAnalytics::kScreen, COMMON::CLICK_BTN_BACK, LevelUtil::AanlyticsLevelName());
  const bool afterSection = StatusManager::instance().storyShowFrom == COMMON::GAME;
  scene.Leave(afterSection ? Const::Scene::LOADING : StoryDetailController::PlaySceneName(),
              SceneTransitionManager::kUsualMinSeconds);
}
