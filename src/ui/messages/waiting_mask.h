#pragma once

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

/// Blocks the screen with a "please wait" and growing dots, for `showTime` seconds at most.
class WaitingMask : public engine::Behaviour {
 public:
  float showTime = 5;

  void Show();
  void Hide() { object().SetActive(false); }

  void Describe(engine::Fields& fields) override { fields("showTime", showTime); }

 private:
  void OnEnable() override;
  void OnDisable() override { _tween.Kill(); }

  engine::Tween _tween;
};
