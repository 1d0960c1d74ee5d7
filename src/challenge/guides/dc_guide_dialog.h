#pragma once

#include "ui/dialogs/base_dialog.h"

class AngelAni;
class NoteTextMask;

/// Introduces the quiz's two props, one after the other. Only a tap on the second note counts as having seen
/// it.
class DCGuideDialog : public BaseDialog {
 public:
  engine::Ref<NoteTextMask> note;
  engine::Ref<AngelAni> angel;

  void OnBackClick() override;
  void Close() override;

  void Describe(engine::Fields& fields) override;

 private:
  void Start() override;

  void Introduce(engine::Object& button, std::string_view textKey, std::string_view label);
  void ShowStep2();
  void OnNoteTapped();
  void LowerButton();

  engine::Ref<engine::Object> _raised;
  bool _isStep2 = false;
};
