#pragma once

#include "engine/scene/behaviour.h"

/// Opens the settings, from the home screen or a level.
class SettingButton : public engine::Behaviour {
 public:
  void OnSettingClick();

  void Describe(engine::Fields& fields) override {
    fields.Action("OnSettingClick", this, &SettingButton::OnSettingClick);
  }
};

/// The look of a switch: its child "StatusImage" is the track, and that one's child "Knob" lies to the right
/// while it is on.
class SettingSwitchButton : public engine::Behaviour {
 public:
  engine::AssetPtr<engine::Sprite> onSprite, offSprite;

  bool status() const { return _status; }
  void set_status(bool on);

  void Describe(engine::Fields& fields) override { fields("onSprite", onSprite)("offSprite", offSprite); }

 private:
  bool _status = true;
};
