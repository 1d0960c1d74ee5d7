#pragma once

#include "core/common_status.h"
#include "engine/scene/behaviour.h"

class LetterContent;
class MenuFitPanel;
class SelectedPanel;
class WordContent;
struct LevelBean;

/// Runs the "Game" scene, on which one level is played: brings in the menus, the wheel and the board, lets
/// one dialog have its say, enables play, and records the pass.
class GameController : public engine::Behaviour {
 public:
  /// Both rise a little while the banner shows.
  engine::Ref<engine::Object> topPanel, bottomPanel;
  engine::Ref<LetterContent> letterContent;
  engine::Ref<WordContent> wordContent;
  engine::Ref<SelectedPanel> selectedPanel;
  engine::Ref<MenuFitPanel> menuFitPanel;

  /// Null on every other screen.
  static GameController* GetInstance() { return _instance.get(); }
  /// Whether there is a level screen and it takes input; and whether there is one that does not.
  static bool IsPlaying() { return _instance && _instance->_commonStatus == CommonStatus::Enable; }
  static bool IsBusy() { return _instance && !IsPlaying(); }

  /// For the wait step of a change to this scene: loads the dialogs that the coming level may open.
  static engine::Routine PrepareLoadDialog();

  CommonStatus commonStatus() const { return _commonStatus; }
  /// Null once every level has been passed.
  const LevelBean* levelBean() const { return _levelBean; }

  /// Enables play.
  void AfterDialogClose();
  /// The last word has been found. Does nothing unless play is enabled.
  void WillComplete();
  /// Call before leaving in the middle of a level.
  void PrepareLeaveGameScene();
  /// Takes away the wheel and the menus.
  void Hide(engine::Callback<> finish = {});

  void Describe(engine::Fields& fields) override;

 private:
  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

  void Ready();
  void StartLevel();
  engine::Routine CheckBanner();
  void DoCheckShowBanner();
  void SetBannerShow(bool shown);
  void UpdateFreeButton();
  void RecordPass();
  engine::Routine ShowLevelPass(int passedIndex);

  static inline engine::Ref<GameController> _instance;
  CommonStatus _commonStatus = CommonStatus::Disable;
  const LevelBean* _levelBean = nullptr;
  engine::RoutineHandle _bannerCheck;
};
