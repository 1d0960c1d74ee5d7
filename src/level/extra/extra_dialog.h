#pragma once

#include "level/extra/extra_payout.h"
#include "ui/dialogs/base_dialog.h"

namespace engine {
class Text;
}
class ProgressBar;

/// Lists the level's extra words and pays the rewards that they have earned.
class ExtraDialog : public BaseDialog {
 public:
  void RefreshStatus(bool sendLog);
  void Claim();

  void Describe(engine::Fields& fields) override;

 private:
  void Start() override;
  void OnDisable() override;

  engine::Ref<ProgressBar> _progressBar;
  engine::Ref<engine::Text> _extraWordText, _hintText2, _rewardText;
  engine::Ref<engine::Object> _noWordsNote, _coinFlyStart, _claimBtn, _closeBtn;
  ExtraPayout _payout;
  engine::Tween _breathe;
};
