#pragma once

#include "engine/scene/behaviour.h"

/// The level screen's way back to a survey that the player has put off.
class SurveyButton : public engine::Behaviour {
 public:
  /// Shows it only while the invitation stands.
  void RefreshState();
  /// The same for the level screen's, if there is one.
  static void RefreshCurrent();

  void Describe(engine::Fields& fields) override { fields.Action("OnClick", this, &SurveyButton::OnClick); }

 private:
  void OnEnable() override { RefreshState(); }
  void OnClick();
};
