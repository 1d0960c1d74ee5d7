/*
 * Turns an image for as long as the dialog is enabled.
 */
#include "ui/dialogs/loading_dialog.h"

#include "engine/tween/tweens.h"

using namespace engine;

namespace {
constexpr float kTurnSeconds = 1;
}

void LoadingDialog::Describe(Fields& fields) {
  BaseDialog::Describe(fields);
  fields("imgTrans", imgTrans);
}

void LoadingDialog::OnEnable() {
  BaseDialog::OnEnable();
  // Clears what an earlier turn left, so the rotation starts from 0.
  StopSpinning();
  _tween = tween::Rotate(*imgTrans, -360, kTurnSeconds).SetEase(Ease::Linear).SetLoops(Tween::kForever);
}

void LoadingDialog::OnDisable() {
  BaseDialog::OnDisable();
  StopSpinning();
}

void LoadingDialog::StopSpinning() {
  // The tween loops without end, so it runs until it is killed.
  _tween.Kill();
  imgTrans->set_localRotation(0);
}
