/*
 * Offers small helpers for converting, changing and measuring 2-D and 3-D vectors, and for finding
 * scene objects near a point or along a ray. One-line helpers are inline here, and the longer ones
 * are only declared. Conversions between the two sizes name the axes they keep, and the two
 * namespaces mirror each other where an operation makes sense in both. Lookups return plain object
 * pointers that may be null, so callers have to test them.
 */
#pragma once

#include <span>

#include "engine/physics/physics.h"
#include "engine/scene/object.h"

// Vector arithmetic. Every helper returns a new value; angles are in degrees.

namespace BaseFramework::Vector2Extension {

using engine::Vec2;
using engine::Vec3;

inline Vec3 ToV3(Vec2 self, float z = 0) { return {self, z}; }
// The second component lands in z: (3, 4) becomes (3, 0, 4) with the default height.
inline Vec3 XZV3(Vec2 self, float y = 0) { return {self.x, y, self.y}; }
// Both components move up one place: (3, 4) becomes (0, 3, 4) by default.
inline Vec3 YZV3(Vec2 self, float x = 0) { return {x, self.x, self.y}; }

inline Vec2 NewX(Vec2 self, float x) { return {x, self.y}; }
inline Vec2 NewY(Vec2 self, float y) { return {self.x, y}; }
inline Vec2 OffsetX(Vec2 self, float x) { return self + Vec2(x, 0); }
inline Vec2 OffsetY(Vec2 self, float y) { return self + Vec2(0, y); }
// The factor 1 leaves the other component as it is.
inline Vec2 ScaleX(Vec2 self, float x) { return self * Vec2(x, 1); }
inline Vec2 ScaleY(Vec2 self, float y) { return self * Vec2(1, y); }
// Works per component, and needs `min` to be no greater than `max` in each.
inline Vec2 Clamp(Vec2 self, Vec2 min, Vec2 max) { return glm::clamp(self, min, max); }
inline Vec2 Clamp(Vec2 self, const engine::Rect& rect) { return Clamp(self, rect.min, rect.max); }
// Compares with a relative tolerance, so rounding in the last digits doesn't matter. Signs do: (1,
// -1) is not uniform.
bool IsUniformScale(Vec2 self);

/// Positive when `to` lies counter-clockwise of `from`; opposite vectors give -180.
float AngleTo(Vec2 from, Vec2 to);
// Measured from the x axis: (0, 1) gives 90, (0, -1) gives -90 and (-1, 0) gives -180.
inline float Angle(Vec2 self) { return AngleTo({1, 0}, self); }
Vec2 RotateBy(Vec2 self, float angle);

// Angle 0 is the point at `center` + (`radius`, 0).
Vec2 PositionOnArc(Vec2 center, float radius, float angle);
Vec2 RandomPositionOnArc(Vec2 center, float radius, float startAngle = 0, float endAngle = 360);
// The larger radius comes first so that the smaller can default to 0, which makes the ring a full
// disc or sector.
Vec2 RandomPositionInSector(Vec2 center, float maxRadius, float minRadius = 0, float startAngle = 0,
                            float endAngle = 360);

/// Of the objects whose 2-D collider overlaps the circle, the one nearest to its centre; or null.
engine::Object* GetNearest(Vec2 center, float radius, int layerMask = engine::Physics::kAllLayers);
// Picks by the same rule as `GetNearest`, but the overlap query is given the caller's span to work
// with.
engine::Object* GetNearestNonAlloc(Vec2 center, float radius, std::span<engine::Collider*> colliders,
                                   int layerMask = engine::Physics::kAllLayers);

}  // namespace BaseFramework::Vector2Extension

namespace BaseFramework::Vector3Extension {

using engine::Vec2;
using engine::Vec3;
using engine::Physics::kAllLayers;
using engine::Physics::kAnyDistance;

// Two opposite corners of a box. Nothing here sorts them, so whoever fills it must keep `min` at
// or below `max` on each axis for `Clamp`.
struct Bounds {
  Vec3 min, max;
};

inline Vec2 ToV2(Vec3 self) { return {self.x, self.y}; }
// Undoes `XZV3`: (3, 0, 4) becomes (3, 4), and the height is lost.
inline Vec2 ToV2XZ(Vec3 self) { return {self.x, self.z}; }
inline Vec2 ToV2YZ(Vec3 self) { return {self.y, self.z}; }
inline Vec2 XZV2(Vec3 self) { return ToV2XZ(self); }
inline Vec2 YZV2(Vec3 self) { return ToV2YZ(self); }

inline Vec3 NewX(Vec3 self, float x) { return {x, self.y, self.z}; }
inline Vec3 NewY(Vec3 self, float y) { return {self.x, y, self.z}; }
inline Vec3 NewZ(Vec3 self, float z) { return {self.x, self.y, z}; }
inline Vec3 NewXY(Vec3 self, float x, float y) { return {x, y, self.z}; }
inline Vec3 NewXZ(Vec3 self, float x, float z) { return {x, self.y, z}; }
inline Vec3 NewYZ(Vec3 self, float y, float z) { return {self.x, y, z}; }

inline Vec3 OffsetX(Vec3 self, float x) { return self + Vec3(x, 0, 0); }
inline Vec3 OffsetY(Vec3 self, float y) { return self + Vec3(0, y, 0); }
inline Vec3 OffsetZ(Vec3 self, float z) { return self + Vec3(0, 0, z); }
inline Vec3 OffsetXY(Vec3 self, float x, float y) { return self + Vec3(x, y, 0); }
inline Vec3 OffsetXZ(Vec3 self, float x, float z) { return self + Vec3(x, 0, z); }
inline Vec3 OffsetYZ(Vec3 self, float y, float z) { return self + Vec3(0, y, z); }

inline Vec3 ScaleX(Vec3 self, float x) { return self * Vec3(x, 1, 1); }
inline Vec3 ScaleY(Vec3 self, float y) { return self * Vec3(1, y, 1); }
inline Vec3 ScaleZ(Vec3 self, float z) { return self * Vec3(1, 1, z); }
inline Vec3 ScaleXY(Vec3 self, float x, float y) { return self * Vec3(x, y, 1); }
inline Vec3 ScaleXZ(Vec3 self, float x, float z) { return self * Vec3(x, 1, z); }
inline Vec3 ScaleYZ(Vec3 self, float y, float z) { return self * Vec3(1, y, z); }

inline Vec3 Clamp(Vec3 self, Vec3 min, Vec3 max) { return glm::clamp(self, min, max); }
inline Vec3 Clamp(Vec3 self, const Bounds& bounds) { return Clamp(self, bounds.min, bounds.max); }
bool IsUniformScale(Vec3 self);

/// Negative when the turn from `from` to `to` is against `axis`.
float AngleTo(Vec3 from, Vec3 to, Vec3 axis);
// The height is dropped first. The axis points down so that +z counts as +90, matching `Angle`
// applied to the (x, z) pair, except that (-1, 0, 0) gives 180 here and -180 there.
inline float AngleOnXZ(Vec3 self) { return AngleTo({1, 0, 0}, NewY(self, 0), {0, -1, 0}); }
// The axis may have any length; a zero axis returns `self` unchanged.
Vec3 RotateBy(Vec3 self, float angle, Vec3 axis);

Vec3 RandomPositionOnSphere(Vec3 center, float radius);
// Draws a distance between the two radii, then a point on the sphere of that size, so a positive
// `minRadius` leaves a hollow core.
Vec3 RandomPositionInSphere(Vec3 center, float maxRadius, float minRadius = 0);

/// Of the objects whose 3-D collider overlaps the sphere, the one nearest to its centre; or null.
engine::Object* GetNearest(Vec3 center, float radius, int layerMask = kAllLayers);
engine::Object* GetNearestNonAlloc(Vec3 center, float radius, std::span<engine::Collider*> colliders,
                                   int layerMask = kAllLayers);

/// The object that a ray from `self` hits first, or its component `T`; or null.
engine::Object* RayCast2D(Vec3 self, Vec2 direction, float maxDistance = kAnyDistance,
                          int layerMask = kAllLayers);
engine::Object* RayCast3D(Vec3 self, Vec3 direction, float maxDistance = kAnyDistance,
                          int layerMask = kAllLayers);

// Only the object hit first is asked for a `T`. One behind it that has the component is not found.
template <class T>
T* RayCast2D(Vec3 self, Vec2 direction, float maxDistance = kAnyDistance, int layerMask = kAllLayers) {
  // `T` can't be deduced from these arguments, so this call picks the plain overload and doesn't
  // recurse.
  const engine::Object* hit = RayCast2D(self, direction, maxDistance, layerMask);
  return hit ? hit->GetComponent<T>() : nullptr;
}

template <class T>
T* RayCast3D(Vec3 self, Vec3 direction, float maxDistance = kAnyDistance, int layerMask = kAllLayers) {
  // Resolves to the plain overload too, as in the 2-D version.
  const engine::Object* hit = RayCast3D(self, direction, maxDistance, layerMask);
  return hit ? hit->GetComponent<T>() : nullptr;
}

}  // namespace BaseFramework::Vector3Extension
