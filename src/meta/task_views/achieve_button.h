#pragma once

#include "ui/dialogs/base_dialog.h"

/// The trophy on the home and level screens that opens the quests and achievements, once its guide has been
/// seen.
class AchieveButton : public engine::Behaviour {
 public:
  static inline engine::Ref<AchieveButton> instance;

  engine::Ref<engine::Object> disableGraphic, tipPoint;
  /// Raised when the button has opened the dialog.
  engine::Signal<> onButtonDown;

  void OnButtonDown();
  void UpdateGraphic();
  void UpdateTipPoint();
  void OnQuestAchieveMessage() { UpdateTipPoint(); }
  void OnRewardClaim() { UpdateTipPoint(); }

  void Describe(engine::Fields& fields) override;

 private:
  void Awake() override;
  void Start() override;
};

/// Unlocks the trophy and points at it.
class AchieveGuideDialog : public BaseDialog {
 public:
  static constexpr std::string_view kName = "AchieveGuide";

  /// Put on the button.
  engine::Ref<engine::Object> pointer;

  void OnAchieveButtonDown() { Close(); }
  void Describe(engine::Fields& fields) override;

 private:
  void Start() override;
  void OnUpdate() override;
  void ReturnButton();
};
