#pragma once

#include "level/props/props_button.h"

/// The stick's button, which hides until the stick is unlocked.
class StickButton : public PropsButton {
 public:
  AbsProps& props() const override;
  /// Unlocks the stick first.
  void AddFreeCount(engine::Vec2 startPos, int count, std::string from = {}) override;

  void Unlock();
  void CheckUnLock();
  /// The tapping hand of its tutorial.
  void ShowClickAni() { _clickAniGo->SetActive(true); }
  void HideClickAni() { _clickAniGo->SetActive(false); }

  void Describe(engine::Fields& fields) override;

 private:
  void Start() override;

  engine::Ref<engine::Object> _clickAniGo;
};
