#pragma once

#include "ui/dialogs/base_dialog.h"

/// Asks the player to rate the game. Any way of closing it but the positive button counts as a refusal.
class RateUsDialog : public BaseDialog {
 public:
  void OnLoveItClick();

  void Describe(engine::Fields& fields) override;

 private:
  void OnEnable() override;
  void OnAnswered();

  bool _isLoveIt = false;
};
