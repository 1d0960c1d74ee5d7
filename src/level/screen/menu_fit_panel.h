#pragma once

#include "engine/scene/behaviour.h"

namespace engine {
class Button;
}
class ExtraButton;
class FadeView;
class FreeButton;
class HintButton;
class MoveView;
class SpinButton;
class StickButton;
class SurveyButton;

/// The menus round the edge of the level screen. It makes them and slides them in, in three stages, and knows
/// where their buttons are.
class MenuFitPanel : public engine::Behaviour {
 public:
  /// The `status` once the last menu has come to rest; 0 until then.
  static constexpr int kShown = 2;

  int status() const { return _status; }
  bool isBannerShow() const { return _isBannerShow; }

  /// Each is null until its menu has been made.
  ExtraButton* extraButton() const;
  SpinButton* spinButton() const;
  FreeButton* freeButton() const;
  engine::Button* shuffleButton() const;
  HintButton* hintButton() const;
  StickButton* stickButton() const;
  SurveyButton* surveyButton() const;

  /// `finish` runs as the last stage begins.
  void CreateMenu(float delay, float delayInterval, engine::Callback<> finish);
  void HideMenu(engine::Callback<> finish = {});
  /// Moves the lower menus out of the banner's way, or back.
  void SetBannerShow(bool show);

  void Describe(engine::Fields& fields) override;

 private:
  engine::Routine BringIn(float delay, float delayInterval, engine::Callback<> finish);

  engine::Ref<MoveView> _levelAndSettingTemplate, _bottomTemplate, _extraTemplate, _surveyTemplate;
  engine::Ref<MoveView> _rightMenuTemplate;
  engine::Ref<FadeView> _levelView;
  engine::Ref<engine::Object> _archiveButton;
  /// Holds the menus that give way to the banner, so that their slides need not know of it.
  engine::Ref<engine::Object> _lowerMenus;

  engine::Ref<MoveView> _coinBar, _levelAndSettingPanel, _bottomPanel, _extraPanel, _surveyPanel, _rightMenu;
  int _status = 0;
  bool _isBannerShow = false;
  engine::RoutineHandle _bringingIn;
};
