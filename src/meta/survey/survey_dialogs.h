#pragma once

#include "ui/dialogs/base_dialog.h"

namespace engine {
class Text;
}

/// Invites the player to the survey, and on a yes leaves the game for its page.
class SurveyDialog : public BaseDialog {
 public:
  engine::Ref<engine::Text> note1, note2;

  void OnConfirmClick();

  void Describe(engine::Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  bool _isConfirmed = false;
};

/// Thanks a player who is back from the survey. The coins are put aside at once, and fly to the bar however
/// it closes.
class SurveyRewardDialog : public BaseDialog {
 public:
  engine::Ref<engine::Object> coinFlyStart;
  engine::Ref<engine::Text> note1, note2, coinText;

  void Describe(engine::Fields& fields) override;

 private:
  void OnEnable() override;
  void Pay();

  int _reward = 0;
};
