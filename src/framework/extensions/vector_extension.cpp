/*
 * Holds the vector helpers that need more than one line: angles, rotations, random points and
 * physics lookups. The 2-D and 3-D halves share the private helpers at the top, so a change to the
 * angle or nearest-object rule affects both. Signed angles take their size from one helper and
 * their sign from a cross product. Random points are built by drawing a radius, an angle or a
 * height and passing it to a fixed-position function.
 */
#include "framework/extensions/vector_extension.h"

#include <algorithm>

#include "engine/base/random.h"

namespace BaseFramework {
namespace {

using namespace engine;

constexpr float kTolerance = 1e-6f;

// The tolerance grows with the larger value: 1000 and 1000.0005 match because 0.0005 is below
// 0.001. Two zeros match because the test is "at most", not "less than".
bool Approximately(float a, float b) {
  return std::abs(a - b) <= kTolerance * std::max(std::abs(a), std::abs(b));
}

// Both arguments of atan2 scale with the two lengths, so neither vector has to be normalized. The
// result lies between 0 and 180.
float UnsignedAngle(Vec3 from, Vec3 to) {
  return glm::degrees(std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to)));
}

Object* ObjectOf(const Collider* collider) { return collider ? &collider->object() : nullptr; }

// Distance is measured to the object's position in x and y, but to the collider's centre in z.
Object* Nearest(Vec3 center, std::span<Collider* const> colliders) {
  const auto nearest = std::ranges::min_element(colliders, {}, [center](const Collider* each) {
    return glm::distance(center, Vec3(each->object().position(), each->center().z));
  });
  // An empty span yields its end, which must not be dereferenced.
  return nearest == colliders.end() ? nullptr : ObjectOf(*nearest);
}

}  // namespace

namespace Vector2Extension {

bool IsUniformScale(Vec2 self) { return Approximately(self.x, self.y); }

float AngleTo(Vec2 from, Vec2 to) {
  const float angle = UnsignedAngle(ToV3(from), ToV3(to));
  // The sign is that of the 2-D cross product: from (1, 0) to (0, 1) it is 1, giving 90; to (0,
  // -1) it is -1, giving -90.
  return from.x * to.y - from.y * to.x > 0 ? angle : -angle;
}

Vec2 RotateBy(Vec2 self, float angle) { return Affine::From(Vec2(0), angle, Vec2(1)) * self; }
Vec2 PositionOnArc(Vec2 center, float radius, float angle) { return center + RotateBy({radius, 0}, angle); }

Vec2 RandomPositionOnArc(Vec2 center, float radius, float startAngle, float endAngle) {
  return PositionOnArc(center, radius, Random::Range(startAngle, endAngle));
}

Vec2 RandomPositionInSector(Vec2 center, float maxRadius, float minRadius, float startAngle, float endAngle) {
  return RandomPositionOnArc(center, Random::Range(minRadius, maxRadius), startAngle, endAngle);
}

Object* GetNearest(Vec2 center, float radius, int layerMask) {
  return Nearest(ToV3(center), Physics::Overlap(center, radius, layerMask));
}

Object* GetNearestNonAlloc(Vec2 center, float radius, std::span<Collider*> colliders, int layerMask) {
  return Nearest(ToV3(center), Physics::Overlap(center, radius, colliders, layerMask));
}

}  // namespace Vector2Extension

namespace Vector3Extension {

bool IsUniformScale(Vec3 self) { return Approximately(self.x, self.y) && Approximately(self.x, self.z); }

float AngleTo(Vec3 from, Vec3 to, Vec3 axis) {
  // Only the sign of the dot product counts, so `axis` may have any length. Opposite vectors have
  // a zero cross product and give +180, unlike in 2-D.
  return glm::dot(axis, glm::cross(from, to)) < 0 ? -UnsignedAngle(from, to) : UnsignedAngle(from, to);
}

Vec3 RotateBy(Vec3 self, float angle, Vec3 axis) {
  // A zero axis has no direction, and normalizing it would divide by zero.
  if (axis == Vec3(0)) return self;
  axis = glm::normalize(axis);
  const Vec3 along = axis * glm::dot(axis, self);
  // The part along the axis stays; the rest turns in the plane across it. Turning (1, 0, 0) by 90
  // about (0, 0, 1) leaves only the cross product, (0, 1, 0).
  return along + (self - along) * std::cos(glm::radians(angle)) +
         glm::cross(axis, self) * std::sin(glm::radians(angle));
}

Vec3 RandomPositionOnSphere(Vec3 center, float radius) {
  // Equal slices of height cover equal areas of a sphere, so an even draw of z doesn't crowd the
  // poles. At z = 0.6 the circle has radius 0.8.
  const float z = Random::Range(-1.f, 1.f);
  return center + radius * Vec3(Vector2Extension::RandomPositionOnArc(Vec2(0), std::sqrt(1 - z * z)), z);
}

Vec3 RandomPositionInSphere(Vec3 center, float maxRadius, float minRadius) {
  return RandomPositionOnSphere(center, Random::Range(minRadius, maxRadius));
}

Object* GetNearest(Vec3 center, float radius, int layerMask) {
  return Nearest(center, Physics::Overlap(center, radius, layerMask));
}

Object* GetNearestNonAlloc(Vec3 center, float radius, std::span<Collider*> colliders, int layerMask) {
  return Nearest(center, Physics::Overlap(center, radius, colliders, layerMask));
}

Object* RayCast2D(Vec3 self, Vec2 direction, float maxDistance, int layerMask) {
  return ObjectOf(Physics::Raycast(ToV2(self), direction, maxDistance, layerMask));
}

Object* RayCast3D(Vec3 self, Vec3 direction, float maxDistance, int layerMask) {
  return ObjectOf(Physics::Raycast(self, direction, maxDistance, layerMask));
}

}  // namespace Vector3Extension
}  // namespace BaseFramework
