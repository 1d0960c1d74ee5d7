/*
 * Fills in the sound and animation hooks of Dialog. The content panel grows from nothing to its
 * authored scale and shrinks back to nothing, so that scale is recorded before the first animation
 * runs.
 */
#include "ui/dialogs/base_dialog.h"

#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "ui/audio/sound_manager.h"

using namespace engine;

void BaseDialog::Describe(Fields& fields) {
  Dialog::Describe(fields);
  fields("bgNormalColor", bgNormalColor);
}

void BaseDialog::Awake() {
  Dialog::Awake();
  if (bgImage) bgImage->set_color(bgNormalColor);
}

void BaseDialog::OnEnable() {
  if (contentTransform) {
    // Recorded only once: the closing animation leaves the panel at 0, which a reopened dialog
    // would otherwise take for the authored scale.
    if (!_originScale) _originScale = contentTransform->localScale();
    contentTransform->set_localScale(*_originScale);
  }
  // Comes last because it starts the opening animation, which sets the scale to 0.
  Dialog::OnEnable();
}

void BaseDialog::PlayOpenSound() { SoundManager::instance().Play("sound_window_open"); }

void BaseDialog::PlayCloseSound() { SoundManager::instance().Play("sound_window_close"); }

Tween BaseDialog::GetOpenAnimation() {
  contentTransform->set_localScale(0);
  return tween::Scale(*contentTransform, originScale(), openAnimationTime)
      .SetEase(Ease::OutBack)
      .SetUnscaled();
}

Tween BaseDialog::GetCloseAnimation() {
  return contentTransform ? tween::Scale(*contentTransform, 0.f, closeAnimationTime).SetUnscaled() : Tween();
}
