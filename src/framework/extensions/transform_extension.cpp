/*
 * Reads and writes the placement of scene objects, joining the flat values held by the object with
 * the z values held by `Depth`. Rotations are stored in degrees and turned into quaternions and
 * back at the border. The hierarchy functions take references and skip missing objects, while the
 * rectangle functions at the end combine position, size, scale and pivot into world or relative
 * coordinates.
 */
#include "framework/extensions/transform_extension.h"

#include <cmath>
#include <stdexcept>

#include "engine/scene/depth.h"
#include "engine/ui/screen.h"
#include "framework/extensions/object_extension.h"

namespace BaseFramework::TransformExtension {
namespace {

using engine::Depth;

// A turn about z has the half angle's cosine as w and its sine as z. The constructor takes w
// first, so 90 degrees gives about (0.707, 0, 0, 0.707).
Quaternion TurnOf(float degrees) {
  const float half = glm::radians(degrees) / 2;
  return {std::cos(half), 0, 0, std::sin(half)};
}

// `atan2` gives half the angle, and `remainder` folds the doubled value into -180 to 180, so a
// quaternion made from 270 degrees comes back as -90. Any x and y parts are ignored.
float DegreesOf(const Quaternion& rotation) {
  return std::remainder(2 * glm::degrees(std::atan2(rotation.z, rotation.w)), 360.f);
}

}  // namespace

Vec3 GetLocalPosition(const Object& self) { return {self.localPosition(), Depth::LocalZ(self)}; }
Vec3 GetPosition(const Object& self) { return {self.position(), Depth::WorldZ(self)}; }
Quaternion GetLocalRotation(const Object& self) { return TurnOf(self.localRotation()); }
Quaternion Rotation(const Object& self) { return TurnOf(self.rotation()); }
Vec3 GetLocalScale(const Object& self) { return {self.localScale(), Depth::LocalScaleZ(self)}; }
Vec3 GetLossyScale(const Object& self) { return {self.lossyScale(), Depth::LossyScaleZ(self)}; }

Object& LocalPosition(Object& self, Vec2 localPosition) {
  self.set_localPosition(localPosition);
  return self;
}

Object& Position(Object& self, Vec2 position) {
  self.set_position(position);
  return self;
}

Object& AnchoredPosition(Object& self, Vec2 anchoredPosition) {
  self.set_anchoredPosition(anchoredPosition);
  return self;
}

Object& LocalRotation(Object& self, float localRotation) {
  self.set_localRotation(localRotation);
  return self;
}

Object& Rotation(Object& self, float rotation) {
  self.set_rotation(rotation);
  return self;
}

Object& LocalScale(Object& self, Vec2 scale) {
  self.set_localScale(scale);
  return self;
}

Object& SetSizeDelta(Object& self, Vec2 size) {
  self.set_sizeDelta(size);
  return self;
}

Object& LocalPositionZ(Object& self, float z) {
  Depth::SetLocalZ(self, z);
  return self;
}

Object& PositionZ(Object& self, float z) {
  Depth::SetWorldZ(self, z);
  return self;
}

Object& LocalScaleZ(Object& self, float z) {
  Depth::SetLocalScaleZ(self, z);
  return self;
}

Object& LocalRotation(Object& self, const Quaternion& localRotation) {
  return LocalRotation(self, DegreesOf(localRotation));
}
Object& Rotation(Object& self, const Quaternion& rotation) { return Rotation(self, DegreesOf(rotation)); }

ObjectRef Reset(ObjectRef self) {
  // The resets go through the `Vec3` overloads for position and scale, so the depth values are
  // reset too.
  if (self) LocalScaleReset(LocalRotationReset(LocalPositionReset(*self)));
  return self;
}

ObjectRef Parent(ObjectRef self, ObjectRef parent, bool worldPositionStays) {
  if (!self) return self;
  // Read before the parent changes, since afterwards the world values would be measured under the
  // new parent.
  const float z = Depth::WorldZ(*self), scaleZ = Depth::LossyScaleZ(*self);
  self->SetParent(parent.get(), worldPositionStays);
  // `SetParent` is told to keep the flat placement; the depth and its scale are put back here.
  // Without `worldPositionStays` the local depth values are left alone.
  if (worldPositionStays) Depth::SetLossyScaleZ(PositionZ(*self, z), scaleZ);
  return self;
}

ObjectRef FirstSibling(ObjectRef self) { return SiblingIndex(self, 0); }

ObjectRef LastSibling(ObjectRef self) {
  if (self) self->SetAsLastSibling();
  return self;
}

ObjectRef SiblingIndex(ObjectRef self, int index) {
  if (self) self->set_siblingIndex(index);
  return self;
}

ObjectRef DestroyAllChildren(ObjectRef self, float defaultDelay) {
  for (int i = 0; self && i < self->childCount(); ++i)
    ObjectExtension::Destroy(self->GetChild(i), defaultDelay);
  return self;
}

// The object itself is not switched, only its children. With `recursive`, each child is switched
// before its own children, down to the leaves.
ObjectRef SetActiveAllChildren(ObjectRef self, bool active, bool recursive) {
  for (int i = 0; self && i < self->childCount(); ++i) {
    Object& child = self->GetChild(i);
    child.SetActive(active);
    if (recursive) SetActiveAllChildren(child, active, true);
  }
  return self;
}

ObjectRef CopyInfo(ObjectRef self, ObjectRef targetTransform) {
  if (!self || !targetTransform) return self;
  // The parent must come first, because the local values copied below are relative to it. They
  // also replace the world placement that this call preserves.
  self->SetParent(targetTransform->parent(), true);
  LocalPosition(*self, GetLocalPosition(*targetTransform));
  self->set_localRotation(targetTransform->localRotation());
  LocalScale(*self, GetLocalScale(*targetTransform));
  return self;
}

std::optional<std::string> GetPath(ObjectRef self) {
  return self ? std::optional(self->path()) : std::nullopt;
}

Object* FindChild(ObjectRef self, const std::function<bool(const Object&)>& predicate) {
  for (int i = 0; self && i < self->childCount(); ++i) {
    // An empty `std::function` would throw when called, so it is tested first and accepts the
    // first child.
    if (!predicate || predicate(self->GetChild(i))) return &self->GetChild(i);
  }
  return nullptr;
}

Object* FindFirstActiveChild(ObjectRef self) { return FindChild(self, &Object::activeSelf); }
Object* FindFirstInactiveChild(ObjectRef self) { return FindChild(self, std::not_fn(&Object::activeSelf)); }

engine::Rect GetWordRect(ObjectRef self) {
  if (!self) throw std::invalid_argument("[GetWordRect] transform is null");
  // The absolute scale keeps the size positive for mirrored objects: a size of (100, 50) at a
  // scale of (-2, 1) gives 200 by 50. Rotation plays no part.
  return engine::Rect::Around(self->position(), self->size() * glm::abs(self->lossyScale()));
}

// A missing object throws here as well, through `GetWordRect`.
bool IsPositionIn(ObjectRef self, Vec2 position, bool worldSpace, float rectScale) {
  return GetWordRect(self).Scaled(rectScale).Contains(worldSpace ? position
                                                                 : engine::Screen::ToWorld(position));
}

Vec3 GetScaleWithParent(const Object& self) {
  Vec3 scale = GetLocalScale(self);
  // Stops at the ancestor that has no parent, so the root's scale is left out: a scale of 4 below
  // 3 below a root of 2 gives 12. The object's own scale counts even when it is the root itself.
  for (const Object* above = self.parent(); above && above->parent(); above = above->parent()) {
    scale *= GetLocalScale(*above);
  }
  return scale;
}

}  // namespace BaseFramework::TransformExtension

namespace BaseFramework::RectTransformExtension {

using TransformExtension::AnchoredPosition;

Object& AnchorPosX(Object& self, float anchorPosX) {
  return AnchoredPosition(self, {anchorPosX, self.anchoredPosition().y});
}

Object& AnchorPosY(Object& self, float anchorPosY) {
  return AnchoredPosition(self, {self.anchoredPosition().x, anchorPosY});
}

// Transforms the diagonal of the rectangle, not its outline. At unit scale, a size of (100, 50)
// turned by 90 degrees gives (50, 100), but a square of side 100 turned by 45 degrees gives about
// (0, 141).
Vec2 GetWorldSize(const Object& self) { return glm::abs(self.localToWorld().Direction(self.size())); }

Vec2 RelativePosition(const Object& self, const Object& target) {
  // Leads from world space into the target's local space; it is computed once and used for every
  // object's bounds.
  const engine::Affine toTarget = target.localToWorld().Inverse();
  const auto boundsOf = [&](const Object& object) {
    return (toTarget * object.localToWorld()).Bounds(object.rect());
  };
  // The union starts from the object's own bounds, which therefore count even when it is inactive,
  // and no arbitrary starting point can stretch the result.
  engine::Rect bounds = boundsOf(self);
  self.ForEachInTree([&](const Object& each) {
    // Leaves only this visit; the walk through the tree goes on.
    if (!each.activeInHierarchy()) return;
    const engine::Rect more = boundsOf(each);
    // Taking the lower minimum and the higher maximum joins both bounds: x from 0 to 10 and from
    // 20 to 40 becomes 0 to 40, with its centre at 20.
    bounds = {glm::min(bounds.min, more.min), glm::max(bounds.max, more.max)};
  });
  return bounds.center();
}

Vec2 GetCenterPosition(const Object& transform) {
  // The pivot's distance from the middle, scaled to world size, is added to the position. With a
  // pivot of (0, 0), a size delta of (100, 40) and a scale of 2, the point lies (100, 40) from the
  // position; with a pivot of 0.5 on both axes it is the position itself.
  return transform.position() + transform.lossyScale() * transform.sizeDelta() * (0.5f - transform.pivot());
}

}  // namespace BaseFramework::RectTransformExtension
