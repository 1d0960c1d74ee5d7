#pragma once

#include <optional>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

/// A ball or an upright box around an object's position, for `Physics` queries to find. It follows the
/// object's scale but not its turn.
class Collider : public Component {
 public:
  enum class Shape { Box, Ball };

  Shape shape = Shape::Box;
  Vec2 offset{0};
  Vec2 size{1};
  float radius = 0.5f;

  void Describe(Fields& fields) override;

  /// In world units.
  Vec3 center() const;
  bool OverlapsBall(Vec3 point, float ballRadius) const;
  /// How far along a ray of unit direction it is first touched; 0 from inside.
  std::optional<float> DistanceAlong(Vec3 origin, Vec3 direction) const;

 protected:
  virtual float z() const { return 0; }

  float _depth = 1;

 private:
  Vec3 halfSize() const;
  float worldRadius() const;
};

/// Lies in the plane of the scene.
class Collider2D : public Collider {};

/// Also has a thickness along the line of sight, where it lies at its object's `Depth`.
class Collider3D : public Collider {
 public:
  void Describe(Fields& fields) override;
  void set_depth(float depth) { _depth = depth; }

 private:
  float z() const override;
};

}  // namespace engine
