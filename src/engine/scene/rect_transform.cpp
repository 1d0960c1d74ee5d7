/*
 * Works out where a rectangle lies from its anchors and its parent, and turns world values back
 * into local ones. Setters change the placement and mark the branch stale; Resolve refills the
 * cache when a value is next read, resolving the parent on the way.
 */
#include "engine/scene/rect_transform.h"

namespace engine {

void RectTransform::set_placement(const Placement& placement) { Set(_placement, placement); }

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  Set(_placement.anchorMin, min);
  Set(_placement.anchorMax, max);
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  set_sizeDelta(max - min);
  // Needs the sizeDelta set just above. Offsets 10 and 50 with pivot 0.25 give a sizeDelta of 40
  // and a position of 20.
  set_anchoredPosition(min + sizeDelta() * pivot());
}

void RectTransform::set_size(Vec2 size) { set_sizeDelta(size - AnchorSpan()); }

void RectTransform::set_position(Vec2 world) {
  const RectTransform* parent = parentTransform();
  set_localPosition(parent ? parent->InverseTransformPoint(world) : world);
}

float RectTransform::rotation() const {
  const RectTransform* parent = parentTransform();
  return localRotation() + (parent ? parent->rotation() : 0);
}

// Under a parent turned by 30 degrees, asking for 90 gives a local 60.
void RectTransform::set_rotation(float degrees) { set_localRotation(localRotation() + degrees - rotation()); }

Vec2 RectTransform::lossyScale() const {
  const RectTransform* parent = parentTransform();
  return parent ? localScale() * parent->lossyScale() : localScale();
}

bool RectTransform::ContainsWorldPoint(Vec2 world) const {
  // A zero determinant means there is no inverse, so that test comes first.
  return localToWorld().determinant() != 0 && !rect().empty() &&
         rect().Contains(InverseTransformPoint(world));
}

// A stale transform has only stale descendants, so the walk can stop at one.
void RectTransform::Invalidate() {
  if (_stale) return;
  _stale = true;
  InvalidateChildren();
}

void RectTransform::Resolve() const {
  const Vec2 size = AnchorSpan() + sizeDelta();
  const Affine local = Affine::From(localPosition(), localRotation(), localScale());
  const RectTransform* parent = parentTransform();
  // The origin is the pivot: a width of 100 with pivot 0.25 runs from -25 to 75.
  _cache = {{-size * pivot(), size * (1.f - pivot())}, parent ? parent->localToWorld() * local : local};
  _stale = false;
}

Rect RectTransform::ParentRect() const {
  const RectTransform* parent = parentTransform();
  return parent ? parent->rect() : Rect();
}

}  // namespace engine
