#pragma once

#include "engine/scene/behaviour.h"

namespace engine {
class Button;
}
class DCContent;
class HomeGuide;
class HomeLoader;
class LVContent;
class MoveView;
class StoryContent;

/// The home screen. It waits for the user agreement and, on its first visit of a run, for the content; then
/// it shows the ways into the game, or on a first launch the film.
class LoadingController : public engine::Behaviour {
 public:
  engine::Ref<engine::Object> mainUI;
  /// The entries to the stories and the challenge, and the level button.
  engine::Ref<engine::Object> btnContentGo, lvContentGo;
  engine::Ref<LVContent> lvContent;
  engine::Ref<DCContent> dCContent;
  engine::Ref<StoryContent> storyContent;
  engine::Ref<MoveView> setBtn, achBtn;
  engine::Ref<HomeLoader> loader;
  engine::Ref<HomeGuide> guide;
  engine::Ref<engine::Button> skipBtn;
  /// Tells the player that the levels cannot be read.
  engine::Ref<engine::Object> loadError;

  /// Null outside the home scene.
  static LoadingController* GetInstance() { return _instance.get(); }

  /// Leaves for the level. Only the first call counts.
  void LoadScene();
  void OnStoryClick();

  void Describe(engine::Fields& fields) override;

 private:
  void Awake() override { _instance = this; }
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

  void AskForAgreement();
  void Init();
  void OnReturn();
  void OnLoadFinish();
  void ShowGroups(bool shown);
  void ShowEntries();
  void ShowTopUI();
  void PlayFilm();
  void SkipFilm();

  static inline engine::Ref<LoadingController> _instance;

  /// The back key is heard.
  bool _ready = false;
  bool _leaving = false;
};
