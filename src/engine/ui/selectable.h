#pragma once

#include "engine/input/event_system.h"
#include "engine/scene/behaviour.h"

namespace engine {

class CanvasGroup;

/// A control that can be pressed. It makes its object's rectangle take touches, and while it is held down the
/// object darkens and `face`, if there is one, shrinks a little.
class Selectable : public Behaviour, public PointerHandler {
 public:
  bool interactable() const { return _interactable; }
  void set_interactable(bool interactable);
  /// Whether a tap would do something: also false below a `CanvasGroup` that is not interactable.
  bool IsInteractable() const;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void Describe(Fields& fields) override;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void Show(bool pressed);

  bool _interactable = true;
  bool _pressed = false;
  Color _pressedTint = Color::Hex(0xDBD6D1);
  Color _disabledTint;
  Ref<Object> _face;
  Ref<CanvasGroup> _group;
};

/// A tap calls the listeners, then the action that the template bound as `onClick`.
class Button : public Selectable {
 public:
  Signal<> onClick;

  void OnPointerClick(const PointerEvent& event) override;
  void Describe(Fields& fields) override;

 private:
  BoundAction _action;
};

/// A switch. It shows the object `on` or the object `off`.
class Toggle : public Selectable {
 public:
  Signal<bool> onValueChanged;

  bool isOn() const { return _isOn; }
  void set_isOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  void OnPointerClick(const PointerEvent& event) override;
  void Describe(Fields& fields) override;

 protected:
  void Awake() override;

 private:
  bool _isOn = false;
  Ref<Object> _on, _off;
};

/// A value chosen along its width. `fill` and `handle` are children whose anchors follow the value.
class Slider : public Selectable, public DragHandler {
 public:
  Signal<float> onValueChanged;
  float minValue = 0, maxValue = 1;
  bool wholeNumbers = false;

  float value() const { return _value; }
  void set_value(float value);

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void Describe(Fields& fields) override;

 private:
  void Layout() override;

  float _value = 0;
  Ref<Object> _fill, _handle;
};

}  // namespace engine
