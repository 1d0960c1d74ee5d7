#pragma once

#include "core/rewards/reward_bean.h"
#include "ui/dialogs/base_dialog.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

/// A choice of gift boxes. The one that is picked opens on coins or on minutes of half-price hints, which
/// are put aside at once and paid however the dialog closes.
class DailyRewardDialog : public BaseDialog {
 public:
  /// Each holds a rig.
  std::vector<engine::Ref<engine::Button>> boxes;
  engine::Ref<engine::Text> note;
  engine::Ref<engine::Object> coinPicture, hintPicture, claimButton;

  void Describe(engine::Fields& fields) override;

 private:
  void Awake() override;
  void Pick(int index);
  engine::Routine Reveal(int index);
  void Pay();

  bool _isCoins = false;
  int _amount = 0;
};
