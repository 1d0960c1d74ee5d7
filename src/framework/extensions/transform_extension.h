#pragma once

#include <functional>
#include <glm/ext/quaternion_float.hpp>
#include <optional>
#include <string>

#include "engine/scene/object.h"

// Placement and hierarchy helpers that chain: each setter returns its receiver. The scene is flat: z is kept
// in an `engine::Depth`, which a `Vec2` leaves as it is, and of a rotation only its turn about the line of
// sight is kept, which a plain number gives in degrees.

namespace BaseFramework::TransformExtension {

using engine::Object;
using engine::Vec2;
using engine::Vec3;
using Quaternion = glm::quat;

Vec3 GetLocalPosition(const Object& self);
Vec3 GetPosition(const Object& self);
inline Vec3 GetAnchoredPosition(const Object& self) { return {self.anchoredPosition(), 0}; }
Quaternion GetLocalRotation(const Object& self);
inline Vec3 GetLocalEulerAngles(const Object& self) { return {0, 0, self.localRotation()}; }
Quaternion Rotation(const Object& self);
Vec3 GetLocalScale(const Object& self);
Vec3 GetLossyScale(const Object& self);

Object& LocalPosition(Object& self, Vec2 localPosition);
Object& Position(Object& self, Vec2 position);
Object& AnchoredPosition(Object& self, Vec2 anchoredPosition);
Object& LocalRotation(Object& self, float localRotation);
Object& Rotation(Object& self, float rotation);
Object& LocalScale(Object& self, Vec2 scale);
Object& SetSizeDelta(Object& self, Vec2 size);

Object& LocalPositionZ(Object& self, float z);
Object& PositionZ(Object& self, float z);
Object& LocalScaleZ(Object& self, float z);
Object& LocalRotation(Object& self, const Quaternion& localRotation);
Object& Rotation(Object& self, const Quaternion& rotation);

inline Object& LocalPosition(Object& self, Vec3 to) {
  return LocalPositionZ(LocalPosition(self, Vec2(to)), to.z);
}
inline Object& Position(Object& self, Vec3 to) { return PositionZ(Position(self, Vec2(to)), to.z); }
inline Object& AnchoredPosition(Object& self, Vec3 to) { return AnchoredPosition(self, Vec2(to)); }
inline Object& LocalEulerAngles(Object& self, Vec3 degrees) { return LocalRotation(self, degrees.z); }
inline Object& LocalScale(Object& self, Vec3 to) { return LocalScaleZ(LocalScale(self, Vec2(to)), to.z); }
inline Object& LocalScale(Object& self, float value) { return LocalScale(self, Vec3(value)); }
inline Object& LocalPositionX(Object& self, float x) {
  return LocalPosition(self, {x, self.localPosition().y});
}
inline Object& LocalPositionY(Object& self, float y) {
  return LocalPosition(self, {self.localPosition().x, y});
}
inline Object& PositionX(Object& self, float x) { return Position(self, {x, self.position().y}); }
inline Object& PositionY(Object& self, float y) { return Position(self, {self.position().x, y}); }
inline Object& LocalScaleX(Object& self, float x) { return LocalScale(self, {x, self.localScale().y}); }
inline Object& LocalScaleY(Object& self, float y) { return LocalScale(self, {self.localScale().x, y}); }

inline Object& LocalPositionReset(Object& self) { return LocalPosition(self, Vec3(0)); }
inline Object& PositionReset(Object& self) { return Position(self, Vec3(0)); }
inline Object& LocalRotationReset(Object& self) { return LocalRotation(self, 0); }
inline Object& LocalEulerAnglesReset(Object& self) { return LocalRotation(self, 0); }
inline Object& RotationReset(Object& self) { return Rotation(self, 0); }
inline Object& LocalScaleReset(Object& self) { return LocalScale(self, 1.f); }

// Those that take a `Ref` do nothing with a missing or destroyed object.
using ObjectRef = engine::Ref<Object>;

ObjectRef Reset(ObjectRef self);
ObjectRef Parent(ObjectRef self, ObjectRef parent, bool worldPositionStays = false);
ObjectRef FirstSibling(ObjectRef self);
ObjectRef LastSibling(ObjectRef self);
ObjectRef SiblingIndex(ObjectRef self, int index);
ObjectRef DestroyAllChildren(ObjectRef self, float defaultDelay = 0);
ObjectRef SetActiveAllChildren(ObjectRef self, bool active, bool recursive = false);
/// Makes it a sibling of the target, with the same local position, rotation and scale.
ObjectRef CopyInfo(ObjectRef self, ObjectRef targetTransform);
std::optional<std::string> GetPath(ObjectRef self);

/// The first child that `predicate` accepts; with none given, the first child.
Object* FindChild(ObjectRef self, const std::function<bool(const Object&)>& predicate = {});
Object* FindFirstActiveChild(ObjectRef self);
Object* FindFirstInactiveChild(ObjectRef self);

template <class T>
T* ComponentOf(const Object* object) {
  return object ? object->GetComponent<T>() : nullptr;
}

/// The same by the children's components `T`, which are null where a child has none.
template <class T>
T* FindChild(ObjectRef self, const std::function<bool(T*)>& predicate = {}) {
  return ComponentOf<T>(
      FindChild(self, [&](const Object& child) { return !predicate || predicate(child.GetComponent<T>()); }));
}

template <class T>
T* FindFirstActiveChild(ObjectRef self) {
  return ComponentOf<T>(FindFirstActiveChild(self));
}

template <class T>
T* FindFirstInactiveChild(ObjectRef self) {
  return ComponentOf<T>(FindFirstInactiveChild(self));
}

/// The rectangle's world size around the object's position, whatever its pivot. Throws for a missing object.
engine::Rect GetWordRect(ObjectRef self);
/// Whether that rectangle, scaled about its centre, holds a point of the world or else of the screen.
bool IsPositionIn(ObjectRef self, Vec2 position, bool worldSpace = false, float rectScale = 1);
/// The product of the local scales from here up to, but without, the root.
Vec3 GetScaleWithParent(const Object& self);

}  // namespace BaseFramework::TransformExtension

namespace BaseFramework::RectTransformExtension {

using engine::Object;
using engine::Vec2;

Object& AnchorPosX(Object& self, float anchorPosX);
Object& AnchorPosY(Object& self, float anchorPosY);
inline Object& SetSize(Object& self, Vec2 size) { return TransformExtension::SetSizeDelta(self, size); }
inline Object& SetSizeWidth(Object& self, float width) { return SetSize(self, {width, self.sizeDelta().y}); }
inline Object& SetSizeHeight(Object& self, float height) {
  return SetSize(self, {self.sizeDelta().x, height});
}

/// How far apart in the world its bottom left and top right corners are, on each axis.
Vec2 GetWorldSize(const Object& self);
/// The centre of the bounds of it and its active descendants, in the local space of `target`.
Vec2 RelativePosition(const Object& self, const Object& target);
/// The world position of the middle of its size delta: where flying coins start.
Vec2 GetCenterPosition(const Object& transform);

}  // namespace BaseFramework::RectTransformExtension
