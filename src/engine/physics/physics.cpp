/*
 * Finds colliders by walking the whole scene tree for each query. `ForEachCollider` picks those of
 * the right kind that are enabled and on a wanted layer, and the queries pass it a visitor that
 * does the geometry. Nothing is kept between queries, so the cost grows with the scene.
 */
#include "engine/physics/physics.h"

#include "engine/scene/world.h"

namespace engine::Physics {
namespace {

Vec3 InSpace(Vec2 point) { return {point, 0}; }
Vec3 InSpace(Vec3 point) { return point; }

template <class Point, class Visit>
void ForEachCollider(int layerMask, const Visit& visit) {
  using Kind = std::conditional_t<std::is_same_v<Point, Vec2>, Collider2D, Collider3D>;
  for (const auto& root : World::Get().roots()) {
    root->ForEachInTree([&](const Object& object) {
      // Masking with 31 keeps the shift within the width of an int, so layer 32 shares bit 0.
      if ((layerMask >> (object.layer() & 31) & 1) == 0) return;
      for (const auto& component : object.components()) {
        auto* collider = dynamic_cast<Kind*>(component.get());
        if (collider && collider->isActiveAndEnabled()) visit(*collider);
      }
    });
  }
}

}  // namespace

template <class Point>
std::vector<Collider*> Overlap(Point center, float radius, int layerMask) {
  std::vector<Collider*> found;
  ForEachCollider<Point>(layerMask, [&](Collider& collider) {
    if (collider.OverlapsBall(InSpace(center), radius)) found.push_back(&collider);
  });
  return found;
}

template <class Point>
std::span<Collider*> Overlap(Point center, float radius, std::span<Collider*> results, int layerMask) {
  std::size_t count = 0;
  ForEachCollider<Point>(layerMask, [&](Collider& collider) {
    // Once the span is full the walk goes on, but the geometry is skipped.
    if (count < results.size() && collider.OverlapsBall(InSpace(center), radius))
      results[count++] = &collider;
  });
  return results.first(count);
}

template <class Point>
Collider* Raycast(Point origin, Point direction, float maxDistance, int layerMask) {
  // A zero direction cannot be normalized.
  if (direction == Point(0)) return nullptr;
  Collider* first = nullptr;
  ForEachCollider<Point>(layerMask, [&](Collider& collider) {
    const auto distance = collider.DistanceAlong(InSpace(origin), InSpace(glm::normalize(direction)));
    // `maxDistance` shrinks to the best hit so far. A hit exactly at the caller's limit counts,
    // but of two equally near the earlier in the tree wins: with a limit of 10 and hits at 6, 4
    // and 4, the second is returned.
    if (!distance || *distance > maxDistance || (first && *distance == maxDistance)) return;
    first = &collider;
    maxDistance = *distance;
  });
  return first;
}

// The templates are defined only in this file, so other files can link to just these instances.
template std::vector<Collider*> Overlap(Vec2, float, int);
template std::vector<Collider*> Overlap(Vec3, float, int);
template std::span<Collider*> Overlap(Vec2, float, std::span<Collider*>, int);
template std::span<Collider*> Overlap(Vec3, float, std::span<Collider*>, int);
template Collider* Raycast(Vec2, Vec2, float, int);
template Collider* Raycast(Vec3, Vec3, float, int);

}  // namespace engine::Physics
