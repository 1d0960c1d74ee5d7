#pragma once

#include "engine/input/input.h"
#include "engine/scene/behaviour.h"

/// Follows one finger, for swipes and drags that no control handles: it ignores a touch that starts on one.
class SingleTouchController : public engine::Behaviour {
 public:
  enum class TouchStatus { Idle, PointerDown, Drag, PointerUp, Disable };
  /// Takes a screen position.
  using Action = engine::Callback<engine::Vec2>;

  TouchStatus status = TouchStatus::Idle;
  /// When set, the touches that count are those that start on this object.
  engine::Ref<engine::Object> limitObj;

  /// A touch that the system cancels ends in `onCancel`, not in `onPointerUp`.
  void Register(Action onPointerDown, Action onDrag, Action onPointerUp, engine::Callback<> onCancel = {});
  void UnRegister() { Register({}, {}, {}); }

  /// Whether a touch that starts there would be followed.
  bool Accepts(engine::Vec2 position) const;

 private:
  void Update() override;
  void OnDestroy() override;
  void Handle(const engine::Touch& touch);
  bool isDown() const { return status == TouchStatus::PointerDown || status == TouchStatus::Drag; }

  Action _onPointerDown, _onDrag, _onPointerUp;
  engine::Callback<> _onCancel;
};
