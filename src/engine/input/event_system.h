#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace engine {

/// Positions are screen pixels from the bottom left corner.
struct PointerEvent {
  Vec2 position{0};
  Vec2 pressPosition{0};
  Vec2 delta{0};        ///< Since the touch was last reported.
  Ref<Object> pressed;  ///< The frontmost object under the touch when it began.
};

/// For components that take presses. A press goes to the nearest object, from the one touched upward, that
/// has one.
class PointerHandler {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  /// Follows every press: on release, on cancellation, or when a drag takes the touch elsewhere.
  virtual void OnPointerUp(const PointerEvent&) {}
  /// After a release over the object that was pressed.
  virtual void OnPointerClick(const PointerEvent&) {}

 protected:
  ~PointerHandler() = default;
};

/// For components that take drags and the mouse wheel, found in the same way.
class DragHandler {
 public:
  /// False passes a drag in this direction on to a handler further up.
  virtual bool AcceptsDrag(Vec2 /*direction*/) const { return true; }
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  virtual void OnWheel(float /*notches*/) {}

 protected:
  ~DragHandler() = default;
};

/// Turns touches into presses, clicks and drags on the interface.
namespace EventSystem {

/// The input switch. While it is off, a touch under way is cancelled and the interface gets no other; `Input`
/// goes on reporting.
bool enabled();
void set_enabled(bool enabled);
/// The switch is the game's, and does not hold for what the host covers it with.
bool takesTouches();

/// The objects that take a touch at this screen position, front to back.
std::vector<Object*> RaycastAll(Vec2 position);
/// The object whose `PointerHandler`s a touch on `touched` goes to, if any.
Object* PressTarget(Object* touched);

void Dispatch();
void Reset();

}  // namespace EventSystem
}  // namespace engine
