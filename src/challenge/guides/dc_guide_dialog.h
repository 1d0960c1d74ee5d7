#pragma once

#include "level/guides/angel_guide_dialog.h"

/// Introduces the quiz's two props, one after the other. Only a tap on the second note counts as having seen
/// it.
class DCGuideDialog : public AngelGuideDialog {
 public:
  void OnBackClick() override { _isStep2 ? Close() : ShowStep2(); }
  void Close() override;

 private:
  void Start() override;

  void Introduce(engine::Object& button, std::string_view textKey, std::string_view label);
  void ShowStep2();
  void Finish();

  engine::Ref<engine::Object> _lifted;
  bool _isStep2 = false;
};
