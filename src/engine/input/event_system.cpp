/*
 * Turns touches into pointer and drag callbacks on scene components. `Dispatch` passes each touch
 * to `Handle`, which takes one shared `Gesture` through `Begin`, `Move` and `End`. A press goes to
 * the nearest object, from the touched one upwards, with a running handler; a drag may then go to
 * another, which takes the gesture over.
 */
#include "engine/input/event_system.h"

#include "engine/base/console.h"
#include "engine/input/input.h"
#include "engine/ui/display_list.h"
#include "engine/ui/screen.h"

namespace engine::EventSystem {
namespace {

/// How far a touch strays before it is a drag, in world units: about 14 design units.
constexpr float kDragThreshold = 0.11f;

struct Gesture {
  PointerEvent event;
  Ref<Object> pressTarget;
  Ref<Object> dragTarget;
  bool active = false;
  bool strayed = false;
};

bool switchedOn = true;
Gesture gesture;

template <class Handler>
Handler* Running(Component& component) {
  return component.isActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
}

template <class Handler, class Accepts>
Object* Nearest(Object* object, Accepts accepts) {
  for (; object; object = object->parent()) {
    for (const auto& component : object->components()) {
      if (auto* handler = Running<Handler>(*component); handler && accepts(*handler)) return object;
    }
  }
  return nullptr;
}

template <class Handler, class Parameter, class Argument>
void Send(Ref<Object> target, void (Handler::*method)(Parameter), Argument argument) {
  // Target and size are checked again each round, because a handler may destroy the object or
  // change its components.
  for (std::size_t i = 0; target && i < target->components().size(); ++i) {
    if (auto* handler = Running<Handler>(*target->components()[i]))
      Guarded([&] { (handler->*method)(argument); });
  }
}

Object* Frontmost(Vec2 position) {
  const auto hits = RaycastAll(position);
  return hits.empty() ? nullptr : hits.front();
}

void Begin(Vec2 position) {
  Object* touched = Frontmost(position);
  gesture = {{position, position, Vec2(0), touched}, PressTarget(touched), nullptr, true};
  Send(gesture.pressTarget, &PointerHandler::OnPointerDown, gesture.event);
}

void BeginDrag(Vec2 direction) {
  gesture.dragTarget = Nearest<DragHandler>(
      gesture.event.pressed.get(), [&](DragHandler& handler) { return handler.AcceptsDrag(direction); });
  // When another object takes the drag, the pressed one gets its release now. Emptying
  // `pressTarget` also rules out a click and a second release in `End`.
  if (gesture.dragTarget && gesture.dragTarget != gesture.pressTarget) {
    Send(std::exchange(gesture.pressTarget, nullptr), &PointerHandler::OnPointerUp, gesture.event);
  }
  Send(gesture.dragTarget, &DragHandler::OnBeginDrag, gesture.event);
}

void Move(Vec2 position) {
  gesture.event.delta = position - std::exchange(gesture.event.position, position);
  const Vec2 travelled = Screen::ToWorld(position) - Screen::ToWorld(gesture.event.pressPosition);
  // The drag is offered once per gesture. If no handler accepts the direction, later moves reach
  // nobody and the press can still become a click.
  if (!gesture.strayed && glm::length(travelled) >= kDragThreshold) {
    gesture.strayed = true;
    BeginDrag(travelled);
  }
  Send(gesture.dragTarget, &DragHandler::OnDrag, gesture.event);
}

void End(bool released) {
  // Cleared before any handler runs, so that what handlers do to the shared gesture is not
  // overwritten afterwards.
  const Gesture ended = std::exchange(gesture, {});
  // Decided before `OnPointerUp` is sent, since that may change what lies under the finger. A
  // click needs a real release over the same press target and no drag.
  const bool clicked = released && ended.pressTarget && !ended.dragTarget &&
                       ended.pressTarget == PressTarget(Frontmost(ended.event.position));
  Send(ended.pressTarget, &PointerHandler::OnPointerUp, ended.event);
  if (clicked) Send(ended.pressTarget, &PointerHandler::OnPointerClick, ended.event);
  Send(ended.dragTarget, &DragHandler::OnEndDrag, ended.event);
}

void Handle(const Touch& touch) {
  if (touch.phase == TouchPhase::Began) return Begin(touch.position);
  if (!gesture.active) return;
  // The last touch may bring a new position too, so the move is applied before the gesture ends.
  if (touch.position != gesture.event.position) Move(touch.position);
  // Anything but `Ended` that gets here cancels: the targets hear of the end, but there is no
  // click.
  if (touch.phase != TouchPhase::Moved) End(touch.phase == TouchPhase::Ended);
}

}  // namespace

bool enabled() { return switchedOn; }
void set_enabled(bool enabled) { switchedOn = enabled; }
bool takesTouches() { return switchedOn || Input::isCovered(); }

std::vector<Object*> RaycastAll(Vec2 position) {
  // One list serves all calls and is collected afresh for each, so queries must not run at the
  // same time.
  static DisplayList list;
  list.Collect();
  return list.Raycast(Screen::ToWorld(position));
}

Object* PressTarget(Object* touched) {
  return Nearest<PointerHandler>(touched, [](PointerHandler&) { return true; });
}

void Dispatch() {
  for (const Touch& touch : Input::allTouches()) {
    // Asked anew for each touch, as a handler may have switched input off during the previous one.
    if (takesTouches()) Handle(touch);
  }
  // Cancels a gesture cut short by the switch; with none under way the targets are null and
  // nothing is sent.
  if (!takesTouches()) return End(false);
  if (Input::wheel() == 0) return;
  // The wheel goes to the nearest drag handler whatever direction it accepts, and leaves the
  // gesture alone.
  Object* under =
      Nearest<DragHandler>(Frontmost(Input::pointerPosition()), [](DragHandler&) { return true; });
  Send(Ref<Object>(under), &DragHandler::OnWheel, Input::wheel());
}

void Reset() {
  switchedOn = true;
  gesture = {};
}

}  // namespace engine::EventSystem
