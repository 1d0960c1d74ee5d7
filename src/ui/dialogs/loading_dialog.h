#pragma once

#include "ui/dialogs/base_dialog.h"

/// The spinner that stands in for a dialog whose template is still loading.
class LoadingDialog : public BaseDialog {
 public:
  engine::Ref<engine::Object> imgTrans;

  void Describe(engine::Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void StopSpinning();

  engine::Tween _tween;
};

/// The notice that a purchase could not start.
class NetErrorDialog : public BaseDialog {};
