/*
 * Turns pointer events into presses, clicks and values, with IsInteractable deciding whether they
 * take effect. Show writes the look for Selectable: a tint through the CanvasGroup that Awake
 * finds or adds, and a scale on the optional face. Toggle and Slider store a new value before they
 * signal it, and stay silent when it is unchanged.
 */
#include "engine/ui/selectable.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/screen.h"

namespace engine {
namespace {

constexpr float kPressedScale = 0.94f;

}  // namespace

void Selectable::set_interactable(bool interactable) {
  _interactable = interactable;
  Show(false);
}

bool Selectable::IsInteractable() const {
  // The walk starts at the object itself, so its own group can block it as well as one further up.
  for (const Object* each = &object(); each; each = each->parent()) {
    const auto* group = each->GetComponent<CanvasGroup>();
    if (group && !group->interactable) return false;
  }
  return _interactable && isActiveAndEnabled();
}

void Selectable::OnPointerDown(const PointerEvent&) { Show(IsInteractable()); }
void Selectable::OnPointerUp(const PointerEvent&) { Show(false); }

void Selectable::Describe(Fields& fields) {
  Behaviour::Describe(fields);
  fields("interactable", _interactable)("pressedTint", _pressedTint)("disabledTint", _disabledTint);
  fields.Optional("face", _face);
}

void Selectable::Awake() {
  TouchArea::Provide(object());
  _group = object().GetOrAddComponent<CanvasGroup>();
  Show(false);
}

void Selectable::OnDisable() { Show(false); }

void Selectable::Show(bool pressed) {
  // The disabled tint follows `_interactable` alone; a blocking group higher up does not change
  // the colour here.
  const Color tint = pressed ? _pressedTint : _interactable ? Color() : _disabledTint;
  // Keeping the group's current alpha lets a fade survive a press. The group is unset until Awake,
  // hence the test.
  if (_group) _group->tint = tint.WithAlpha(_group->alpha());
  if (std::exchange(_pressed, pressed) != pressed && _face)
    _face->set_localScale(pressed ? kPressedScale : 1);
}

void Button::OnPointerClick(const PointerEvent&) {
  if (!IsInteractable()) return;
  onClick();
  _action();
}

void Button::Describe(Fields& fields) {
  Selectable::Describe(fields);
  fields("onClick", _action);
}

void Toggle::set_isOn(bool on) {
  if (_isOn == on) return;
  SetIsOnWithoutNotify(on);
  onValueChanged(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  _isOn = on;
  if (_on) _on->SetActive(on);
  if (_off) _off->SetActive(!on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) set_isOn(!_isOn);
}

void Toggle::Describe(Fields& fields) {
  Selectable::Describe(fields);
  fields("isOn", _isOn).Optional("on", _on).Optional("off", _off);
}

void Toggle::Awake() {
  Selectable::Awake();
  // Brings the two objects into line with the loaded state without signalling a change.
  SetIsOnWithoutNotify(_isOn);
}

void Slider::set_value(float value) {
  // Rounding comes before clamping, so the limits win: in 0.5 to 2.5, 2.6 rounds to 3 and ends as
  // 2.5. The inner max keeps the bounds in the order std::clamp requires.
  value = std::clamp(wholeNumbers ? std::round(value) : value, minValue, std::max(minValue, maxValue));
  if (std::exchange(_value, value) != value) onValueChanged(value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!IsInteractable()) return;
  const float x = object().InverseTransformPoint(Screen::ToWorld(event.position)).x;
  // With a left edge of -100 and a width of 200, x = 50 gives 150 / 200 = 0.75, or 7.5 in a range
  // of 0 to 10.
  set_value(Lerp(minValue, maxValue, (x - object().rect().min.x) / object().size().x));
}

void Slider::Describe(Fields& fields) {
  Selectable::Describe(fields);
  fields("value", _value)("minValue", minValue)("maxValue", maxValue)("wholeNumbers", wholeNumbers);
  fields.Optional("fill", _fill).Optional("handle", _handle);
}

void Slider::Layout() {
  // An empty range counts as 0, which avoids dividing by zero.
  const float share = maxValue > minValue ? (_value - minValue) / (maxValue - minValue) : 0;
  if (_fill) _fill->SetAnchors(_fill->anchorMin(), {share, _fill->anchorMax().y});
  if (_handle) _handle->SetAnchors({share, _handle->anchorMin().y}, {share, _handle->anchorMax().y});
}

}  // namespace engine
