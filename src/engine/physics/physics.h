#pragma once

#include <limits>
#include <span>
#include <vector>

#include "engine/physics/collider.h"

/// Overlap and ray queries over the enabled colliders, in the order of the scene tree. A query in `Vec2`
/// finds the 2-D ones, in `Vec3` the 3-D ones. Bit N of a mask selects the objects of layer N.
namespace engine::Physics {

inline constexpr int kAllLayers = ~0;
inline constexpr float kAnyDistance = std::numeric_limits<float>::infinity();

template <class Point>
std::vector<Collider*> Overlap(Point center, float radius, int layerMask = kAllLayers);
/// Fills as much of `results` as it can, and returns that part.
template <class Point>
std::span<Collider*> Overlap(Point center, float radius, std::span<Collider*> results,
                             int layerMask = kAllLayers);

/// The collider that the ray touches first, or null.
template <class Point>
Collider* Raycast(Point origin, Point direction, float maxDistance = kAnyDistance,
                  int layerMask = kAllLayers);

}  // namespace engine::Physics
