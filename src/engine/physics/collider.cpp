/*
 * Answers whether a collider overlaps a ball and where a ray meets it. Each query moves its point
 * so that the collider's centre becomes the origin, then applies the test for a ball or a box. 2-D
 * colliders use the same tests at z = 0.
 */
#include "engine/physics/collider.h"

#include <limits>

#include "engine/scene/depth.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

// Both shapes are centred on the origin here.

std::optional<float> RayToBall(Vec3 origin, Vec3 direction, float radius) {
  // The distance along the ray to the point closest to the centre; the direction must have length
  // 1. From (-5, 0, 0) along +x with radius 2 it is 5, half the chord is 2, and the ray enters at
  // 3.
  const float nearest = -glm::dot(origin, direction);
  const float halfChordSquared = radius * radius - glm::dot(origin, origin) + nearest * nearest;
  if (halfChordSquared < 0 || nearest + std::sqrt(halfChordSquared) < 0) return std::nullopt;
  return std::max(nearest - std::sqrt(halfChordSquared), 0.f);
}

// Narrows the stretch of the ray inside the box, axis by axis. From -5 along +x with half size 1,
// x allows 4 to 6. Starting `enter` at 0 rules out boxes behind the origin.
std::optional<float> RayToBox(Vec3 origin, Vec3 direction, Vec3 half) {
  float enter = 0, leave = std::numeric_limits<float>::infinity();
  for (int axis = 0; axis < 3; ++axis) {
    // A ray parallel to these sides cannot be divided by its direction; it misses unless it starts
    // between them.
    if (direction[axis] == 0) {
      if (std::abs(origin[axis]) > half[axis]) return std::nullopt;
      continue;
    }
    const float middle = -origin[axis] / direction[axis], reach = half[axis] / std::abs(direction[axis]);
    enter = std::max(enter, middle - reach);
    leave = std::min(leave, middle + reach);
  }
  return enter <= leave ? std::optional(enter) : std::nullopt;
}

}  // namespace

void Collider::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Choice("shape", shape, "box ball")("offset", offset)("size", size)("radius", radius);
}

Vec3 Collider::center() const { return {object().TransformPoint(offset), z()}; }
// A mirrored object has a negative scale, which would turn the bounds around. The thickness is not
// scaled.
Vec3 Collider::halfSize() const { return Vec3(size * glm::abs(object().lossyScale()), _depth) / 2.f; }

// The larger scale counts, so the shape stays a ball: radius 0.5 at scale (2, 3) gives 1.5.
float Collider::worldRadius() const {
  const Vec2 scale = glm::abs(object().lossyScale());
  return radius * std::max(scale.x, scale.y);
}

bool Collider::OverlapsBall(Vec3 point, float ballRadius) const {
  const Vec3 local = point - center();
  if (shape == Shape::Ball) return glm::length(local) <= ballRadius + worldRadius();
  // Clamping finds the box's nearest point, which inside the box is the point itself. Touching
  // counts as overlap.
  return glm::distance(local, glm::clamp(local, -halfSize(), halfSize())) <= ballRadius;
}

std::optional<float> Collider::DistanceAlong(Vec3 origin, Vec3 direction) const {
  const Vec3 local = origin - center();
  return shape == Shape::Ball ? RayToBall(local, direction, worldRadius())
                              : RayToBox(local, direction, halfSize());
}

float Collider3D::z() const { return Depth::WorldZ(object()); }

void Collider3D::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields("depth", _depth);
}

}  // namespace engine
