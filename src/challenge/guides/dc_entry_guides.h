#pragma once

#include "engine/text/text.h"
#include "ui/dialogs/base_dialog.h"

// The two dialogs that lead a new player to the challenge.

/// The level screen's invitation. Accepting it leads home.
class DCGameGuideDialog : public BaseDialog {
 public:
  engine::Ref<engine::Text> monthTmp, dayTmp;

  void OnPlayClick();
  void OnCloseClick();

  void Describe(engine::Fields& fields) override;

 private:
  void OnEnable() override;

  /// False when the dialog is not ready for an answer.
  bool Answer(std::string_view label);
};

/// Shades the home screen but for the challenge's button, and points at it.
class DCButtonGuideDialog : public BaseDialog {
 public:
  static constexpr char kName[] = "DCButtonGuide";

  engine::Ref<engine::Object> hand;

  void Describe(engine::Fields& fields) override;

 private:
  void Start() override;
};
