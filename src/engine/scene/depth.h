#pragma once

#include "engine/scene/component.h"

namespace engine {

/// The third axis of an object's placement, for the few that have one. It counts in the queries of solid
/// colliders; drawing is flat and goes by the order of the tree.
class Depth final : public Component {
 public:
  /// Along the line of sight, from the parent and in its units.
  float localZ = 0;
  float localScaleZ = 1;

  /// The values of any object, with or without this component.
  static float LocalZ(const Object& object);
  static float LocalScaleZ(const Object& object);
  static float WorldZ(const Object& object);
  static float LossyScaleZ(const Object& object);

  /// Each adds the component when the value calls for one.
  static void SetLocalZ(Object& object, float z);
  static void SetLocalScaleZ(Object& object, float scale);
  static void SetWorldZ(Object& object, float z);
  static void SetLossyScaleZ(Object& object, float scale);

  void Describe(Fields& fields) override;
};

}  // namespace engine
