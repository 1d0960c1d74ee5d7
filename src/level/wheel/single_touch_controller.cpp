/*
 * Turns the touches of each frame into callbacks, moving `status` from Idle through PointerDown
 * and Drag to PointerUp and back. Other code may set `status` too: Disable refuses new touches and
 * drops the one under way, without a further callback.
 */
#include "level/wheel/single_touch_controller.h"

#include <algorithm>

#include "engine/input/event_system.h"

using namespace engine;

void SingleTouchController::Register(Action onPointerDown, Action onDrag, Action onPointerUp,
                                     Callback<> onCancel) {
  _onPointerDown = std::move(onPointerDown);
  _onDrag = std::move(onDrag);
  _onPointerUp = std::move(onPointerUp);
  _onCancel = std::move(onCancel);
}

bool SingleTouchController::Accepts(Vec2 position) const {
  if (status != TouchStatus::Idle) return false;
  const std::vector<Object*> hits = EventSystem::RaycastAll(position);
  // With `limitObj` set, it is enough that the object is among the hits; without it, nothing at
  // all may be hit.
  return limitObj ? std::ranges::count(hits, limitObj.get()) > 0 : hits.empty();
}

void SingleTouchController::Update() {
  for (const Touch& touch : Input::touches()) Handle(touch);
}

void SingleTouchController::OnDestroy() {
  UnRegister();
  status = TouchStatus::Disable;
}

// Each callback is called through a copy, since it may unregister itself.
void SingleTouchController::Handle(const Touch& touch) {
  if (touch.phase == TouchPhase::Began) {
    if (!Accepts(touch.position)) return;
    status = TouchStatus::PointerDown;
    Action{_onPointerDown}(touch.position);
  } else if (isDown() && touch.phase == TouchPhase::Moved) {
    status = TouchStatus::Drag;
    Action{_onDrag}(touch.position);
  } else if (isDown()) {
    status = TouchStatus::PointerUp;
    Guarded([&] {
      touch.phase == TouchPhase::Ended ? Action{_onPointerUp}(touch.position) : Callback<>{_onCancel}();
    });
    // The callback may have changed the status, for example to Disable, and that choice must
    // stand.
    if (status == TouchStatus::PointerUp) status = TouchStatus::Idle;
  }
}
