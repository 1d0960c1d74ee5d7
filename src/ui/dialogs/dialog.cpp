/*
 * Runs a dialog as a state machine. Activation leads through Opening to Opened, and a close
 * request leads through Closing to an object that is destroyed or deactivated. Both ways pass
 * through one helper, which runs the finishing step when the animation completes, or at once if
 * there is none. Listeners are called along the way, and deactivation resets the status and drops
 * the listeners that belong to that opening.
 */
#include "ui/dialogs/dialog.h"

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

using namespace engine;

namespace BaseFramework::UI {

void Dialog::Describe(Fields& fields) {
  fields("ignoreRaycaster", ignoreRaycaster)("dontDestroyOnLoad", dontDestroyOnLoad);
  fields("destroyOnClose", destroyOnClose)("closeByBack", closeByBack)("closeByClickBlank",
                                                                       closeByClickBlank);
  fields("playOpenSound", playOpenSound)("playCloseSound", playCloseSound);
  fields("playOpenAnimation", playOpenAnimation)("playCloseAnimation", playCloseAnimation);
  fields("openAnimationTime", openAnimationTime)("closeAnimationTime", closeAnimationTime);
  fields.Action("Close", this, &Dialog::Close).Action("OnBackClick", this, &Dialog::OnBackClick);
}

void Dialog::Awake() {
  graphicRaycaster = object().GetComponent<GraphicRaycaster>();
  bgImage = object().GetComponent<Image>();
  fitTransform = object().Find("FitPanel");
  contentTransform = object().Find("ContentPanel");
  // The panel may sit directly under the root or inside "FitPanel"; the direct child is preferred.
  if (!contentTransform) contentTransform = object().Find("FitPanel/ContentPanel");
  object().SetAsLastSibling();
  // Has to follow the lookups above, as it switches the ray caster found there.
  SetIgnoreRaycaster(ignoreRaycaster);
  if (dontDestroyOnLoad) object().DontDestroyOnLoad();
  dialogStatus = DialogStatus::Init;
}

void Dialog::OnEnable() {
  dialogStatus = DialogStatus::Opening;
  if (playOpenSound) PlayOpenSound();
  // Without a content panel there is nothing to move, so the opening ends at once and overrides of
  // GetOpenAnimation can rely on the panel.
  After(playOpenAnimation && contentTransform ? GetOpenAnimation() : Tween(), &Dialog::FinishOpening);
}

void Dialog::FinishOpening() {
  // Listeners run while the status is still Opening, so a Close called from one of them does
  // nothing. If a listener deactivates the dialog, the check below keeps the status that OnDisable
  // has set.
  _onOpened(*this);
  if (dialogStatus == DialogStatus::Opening) dialogStatus = DialogStatus::Opened;
}

void Dialog::Update() {
  if (closeByBack && Input::backPressed()) OnBackClick();
  OnUpdate();
}

void Dialog::OnPointerDown(const PointerEvent& event) {
  // A press that lands on a child, such as a button in the panel, has another target and does not
  // close the dialog.
  if (closeByClickBlank && event.pressed == &object()) Close();
}

Dialog& Dialog::Open() {
  if (!IsOpened()) object().SetActive(true);
  return *this;
}

bool Dialog::IsOpened() const { return object().activeSelf() && dialogStatus == DialogStatus::Opening; }

void Dialog::Close() {
  if (dialogStatus != DialogStatus::Opened) return;
  // Set before the listeners run, so that a second Close from one of them returns at once.
  dialogStatus = DialogStatus::Closing;
  _onClose(*this);
  if (playCloseSound) PlayCloseSound();
  After(playCloseAnimation ? GetCloseAnimation() : Tween(), &Dialog::FinishClosing);
}

void Dialog::FinishClosing() {
  if (destroyOnClose) {
    object().Destroy();
  } else {
    object().SetActive(false);
    // Deactivation runs OnDisable, whose listeners may open the dialog again. Marking it Closed
    // after that would overwrite the status of the new opening.
    const bool reopenedByListener = object().activeSelf();
    if (reopenedByListener) return;
  }
  dialogStatus = DialogStatus::Closed;
}

void Dialog::After(Tween animation, void (Dialog::*finish)()) {
  if (animation.IsActive()) {
    _animation = animation.OnComplete({this, finish});
  } else {
    (this->*finish)();
  }
}

void Dialog::OnDisable() {
  dialogStatus = DialogStatus::Disable;
  // An opening or closing that is cut short here must not reach its finishing step later.
  _animation.Kill();
  _onOpened.Clear();
  _onClose.Clear();
  // The list is taken out before it runs, so each listener is called once, and one added during
  // the call is kept for the next deactivation.
  std::exchange(_onDisable, {})(*this);
}

void Dialog::OnDestroy() {
  dialogStatus = DialogStatus::None;
  std::exchange(_onDestroy, {})(*this);
}

Dialog& Dialog::SetDialogName(std::string name) {
  _dialogName = std::move(name);
  return *this;
}

Dialog& Dialog::SetIgnoreRaycaster(bool ignore) {
  ignoreRaycaster = ignore;
  if (graphicRaycaster) graphicRaycaster->set_enabled(!ignore);
  return *this;
}

Dialog& Dialog::OnOpend(Action action) {
  _onOpened.Add(std::move(action));
  return *this;
}

Dialog& Dialog::OnClose(Action action) {
  _onClose.Add(std::move(action));
  return *this;
}

Dialog& Dialog::OnDisabled(Action action) {
  _onDisable.Add(std::move(action));
  return *this;
}

Dialog& Dialog::OnDestroyed(Action action) {
  _onDestroy.Add(std::move(action));
  return *this;
}

}  // namespace BaseFramework::UI
