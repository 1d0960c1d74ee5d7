/*
 * Hands each scene load to SceneHelper with Enter and Exit as the callbacks that put the cover up
 * and take it off. The names of the scene being left and the one being entered, recorded before
 * the change, let UsePaper choose between page and curtain. Each graphic is created at its first
 * use, then kept and only shown or hidden. The end of the page animation or of the curtain's
 * opening leads to OnExitComplete, which hides both and tells the listeners.
 */
#include "ui/transition/scene_transition_manager.h"

#include <algorithm>
#include <array>

#include "engine/rig/rig_graphic.h"
#include "resources/remote_res_download_manager.h"
#include "ui/built_in_template.h"
#include "ui/transition/bg_fit_manager.h"

using namespace engine;
using BaseFramework::SceneHelper;

namespace {

constexpr std::array<std::string_view, 4> kPaperSceneNames{"Game", "ArchiveDetail", "StoryArchive",
                                                           "StoryDetail"};

bool IsPaperScene(std::string_view name) { return std::ranges::count(kPaperSceneNames, name) > 0; }

}  // namespace

void SceneTransitionManager::ChangeScene(std::string_view sceneName, float minTime, Routine wait) {
  SceneTransitionManager* cover = &instance();
  SceneHelper::instance().LoadScene(sceneName, minTime, {cover, &SceneTransitionManager::Enter},
                                    {cover, &SceneTransitionManager::Exit}, std::move(wait));
}

void SceneTransitionManager::ChangeScene(std::string_view sceneName, float minTime,
                                         const SceneHelper::WaitAction& wait) {
  SceneTransitionManager* cover = &instance();
  SceneHelper::instance().LoadScene(sceneName, minTime, {cover, &SceneTransitionManager::Enter},
                                    {cover, &SceneTransitionManager::Exit}, wait);
}

void SceneTransitionManager::Describe(Fields& fields) {
  fields("paperParent", paperParent)("curtainAniName", curtainAniName);
}

void SceneTransitionManager::Awake() {
  // A second copy removes itself and returns before it subscribes, so the first stays the one that
  // records names and plays the cover.
  if (_instance) return object().Destroy();
  _instance = this;
  // The cover goes up in one scene and comes off in the next, so its object must outlive the scene
  // it was created in.
  object().DontDestroyOnLoad();
  SceneHelper::instance().beforeSceneChange.Add(this,
                                                [this](const std::string& last, const std::string& next) {
                                                  _currentSceneName = last;
                                                  _targetSceneName = next;
                                                });
}

bool SceneTransitionManager::UsePaper() const {
  const auto joins = [this](std::string_view from, std::string_view to) {
    return _currentSceneName == from && _targetSceneName == to;
  };
  // Both names are in the paper list, yet this pair goes under the curtain in either direction.
  // Game to ArchiveDetail, by contrast, turns the page.
  if (joins("Game", "StoryArchive") || joins("StoryArchive", "Game")) return false;
  return IsPaperScene(_currentSceneName) && IsPaperScene(_targetSceneName);
}

void SceneTransitionManager::Enter() {
  RemoteResDownloadManager::instance().EventEnable(false);
  if (UsePaper()) {
    // The page is only shown here; its animation starts in Exit.
    ShowPaper();
    return;
  }
  RigPlayer& curtain = ShowCurtain();
  curtain.SetAnimation(0, curtainAniName + "1", false);
  curtain.AddAnimation(0, curtainAniName + "2", false);
}

void SceneTransitionManager::Exit() {
  // Looks at the target alone, unlike UsePaper: entering Game from a scene outside the list plays
  // the curtain but still passes true.
  BgFitManager::instance().ShowPaper(IsPaperScene(_targetSceneName));
  RemoteResDownloadManager::instance().EventEnable(true);
  // The choice is worked out again, not remembered from Enter, so both names must stay unchanged
  // between the two calls.
  if (!UsePaper()) return ShowCurtain().SetAnimation(0, curtainAniName + "3", false);
  RigPlayer& paper = ShowPaper();
  // The graphic is reused, so the pose and tracks of the last turn are cleared before the new one
  // starts.
  paper.SetToSetupPose();
  paper.ClearTracks();
  paper.SetAnimation(0, _paperAniName, false);
}

void SceneTransitionManager::OnExitComplete() {
  // Hidden first, since a listener may start the next change.
  if (_curtainGraphic) _curtainGraphic->object().SetActive(false);
  if (_paperGraphic) _paperGraphic->object().SetActive(false);
  onExitCallback(*this);
}

RigPlayer& SceneTransitionManager::ShowPaper() {
  if (!_paperGraphic) {
    _paperGraphic = BuiltInTemplate("PaperAni").Instantiate<RigGraphic>(paperParent.get());
    // Subscribed once, at creation. No name is checked, because Exit gives this player just one
    // animation.
    _paperGraphic->player().onComplete.Add(this, &SceneTransitionManager::OnExitComplete);
  }
  _paperGraphic->object().SetActive(true);
  return _paperGraphic->player();
}

RigPlayer& SceneTransitionManager::ShowCurtain() {
  if (!_curtainGraphic) {
    _curtainGraphic = BuiltInTemplate("CurtainAni").Instantiate<RigGraphic>(&object());
    _curtainGraphic->player().onComplete.Add(this, [this](std::string_view animation) {
      // The closing animations complete on this player too, and the cover must stay up after them.
      if (animation == curtainAniName + "3") OnExitComplete();
    });
  }
  _curtainGraphic->object().SetActive(true);
  return _curtainGraphic->player();
}
