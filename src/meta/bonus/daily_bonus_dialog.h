#pragma once

#include "meta/bonus/bonus_week_info.h"
#include "ui/dialogs/base_dialog.h"

class DailyBonusItem;

/// The login bonus. Today's is drawn, stored and put aside as the dialog is made, so the player has it even
/// without the claim, which only makes it fly.
class DailyBonusDialog : public BaseDialog {
 public:
  std::vector<engine::Ref<DailyBonusItem>> items;
  engine::Ref<engine::Object> claimButton, trailTemplate;

  void Init(BonusWeekInfo week);
  void OnButtonClaimDown();

  void Describe(engine::Fields& fields) override;

 private:
  void Awake() override;
  void Leave();

  Bonus _bonus;
  int _today = 0;
  bool _isClaimed = false;
};

/// Tells a player who has claimed a first bonus to come back for more.
class DailyBonusGuideDialog : public BaseDialog {};
