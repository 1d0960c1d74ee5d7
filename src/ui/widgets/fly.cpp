/*
 * Sends an object, or a copy of it on an overlay canvas made for that flight, along a jump, and
 * returns the sequence so that the caller can add to it.
 */
#include "ui/widgets/fly.h"

#include "engine/ui/canvas.h"
#include "ui/transition/canvas_ui.h"

using namespace engine;

namespace FlyMoveHelper {
namespace {

constexpr int kAboveDialogs = 1000;

Object& MakeOverlay() {
  Object& overlay = Object::Create("FlyAnimCanvas");
  auto& canvas = overlay.AddComponent<Canvas>();
  canvas.sortingLayer = SortingLayer::Dialog;
  canvas.sortingOrder = kAboveDialogs;
  overlay.AddComponent<CanvasUI>();
  return overlay;
}

}  // namespace

Sequence FlyTo(Object& object, Vec2 target, float power, float duration, Callback<> onComplete) {
  const Sequence flight(&object);
  flight.Append(tween::Jump(object, target, power, 1, duration)).OnComplete(std::move(onComplete));
  return flight;
}

Sequence FlyACopyToTarget(const Object& source, Ref<Object>& copy, Vec2 target, float power, float duration,
                          Callback<> onComplete) {
  Object& overlay = MakeOverlay();
  copy = Instantiate(source, &overlay);
  // The copy hangs under the overlay, not under the source's parent, so pivot, size and position
  // are carried over explicitly.
  copy->set_placement({.pivot = source.pivot(), .sizeDelta = source.size()});
  copy->set_position(source.position());
  const Sequence flight = FlyTo(*copy, target, power, duration, std::move(onComplete));
  // Tied to the kill and not to completion, so an interrupted flight also removes the overlay, and
  // the copy with it as its child.
  flight.OnKill({&overlay, &Object::Destroy});
  return flight;
}

}  // namespace FlyMoveHelper
