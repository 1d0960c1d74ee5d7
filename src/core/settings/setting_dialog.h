#pragma once

#include "ui/dialogs/base_dialog.h"

class SettingSwitchButton;

/// The switches for the reminder, music and sound, the ways to help, and in a level the ways out of it.
class SettingDialog : public BaseDialog {
 public:
  engine::Ref<SettingSwitchButton> notificationBtn, musicBtn, soundBtn;
  engine::Ref<engine::Object> storyBtn, homePageBtn;
  /// On the home button: a quiz or the daily challenge is waiting.
  engine::Ref<engine::Object> pointImg;
  /// How much shorter the panel is without those two buttons.
  float exitsHeight = 0;

  void OnNotificationClick();
  void OnMusicClick();
  void OnSoundClick();
  void OnHowToPlayClick();
  void OnContactUsClick();
  void OnStoryClick();
  void OnHomepageClick();

  void Describe(engine::Fields& fields) override;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  /// False while the dialog is still opening or already closing, when its buttons must do nothing.
  bool TryClose();

  engine::Vec2 _fullSize{0};
};
