/*
 * Takes the sprite found on the child image at Awake as the active one and swaps it at each click.
 */
#include "ui/widgets/two_status_button.h"

#include "engine/ui/image.h"
#include "engine/ui/selectable.h"

using namespace engine;

namespace BaseFramework::UI {

void TwoStatusButton::Describe(Fields& fields) {
  fields("isActive", isActive)("inactiveSprite", inactiveSprite);
}

void TwoStatusButton::Awake() {
  _image = object().GetComponentInChildren<Image>();
  _activeSprite = _image->sprite();
  Ref(object().GetComponent<Button>())->onClick.Add(this, &TwoStatusButton::Flip);
}

void TwoStatusButton::Flip() {
  // Flipped before the sprite is chosen: from the default true, the first click shows
  // `inactiveSprite`.
  isActive = !isActive;
  _image->set_sprite(isActive ? _activeSprite : inactiveSprite);
}

}  // namespace BaseFramework::UI
