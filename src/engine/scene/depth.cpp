/*
 * Gives every object a depth and a depth scale, stored only where they differ from the defaults of
 * 0 and 1. World values are worked out on each call by recursion up the parents, and the world
 * setters undo that sum to reach a local value.
 */
#include "engine/scene/depth.h"

#include "engine/scene/fields.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

float ParentZ(const Object& object) { return object.parent() ? Depth::WorldZ(*object.parent()) : 0; }
float ParentScale(const Object& object) { return object.parent() ? Depth::LossyScaleZ(*object.parent()) : 1; }

}  // namespace

float Depth::LocalZ(const Object& object) {
  const Depth* depth = object.GetComponent<Depth>();
  return depth ? depth->localZ : 0;
}

float Depth::LocalScaleZ(const Object& object) {
  const Depth* depth = object.GetComponent<Depth>();
  return depth ? depth->localScaleZ : 1;
}

// With a parent at 10 whose scale is 2, a local 3 lies at 10 + 2 * 3 = 16.
float Depth::WorldZ(const Object& object) { return ParentZ(object) + ParentScale(object) * LocalZ(object); }
float Depth::LossyScaleZ(const Object& object) { return ParentScale(object) * LocalScaleZ(object); }

void Depth::SetLocalZ(Object& object, float z) {
  // Compared with the effective value, so setting 0 on an object without the component adds none.
  if (z != LocalZ(object)) object.GetOrAddComponent<Depth>().localZ = z;
}

void Depth::SetLocalScaleZ(Object& object, float scale) {
  if (scale != LocalScaleZ(object)) object.GetOrAddComponent<Depth>().localScaleZ = scale;
}

void Depth::SetWorldZ(Object& object, float z) {
  // Under a parent scale of 0 no local value could give `z`, so nothing changes.
  if (const float unit = ParentScale(object); unit != 0) SetLocalZ(object, (z - ParentZ(object)) / unit);
}

void Depth::SetLossyScaleZ(Object& object, float scale) {
  if (const float unit = ParentScale(object); unit != 0) SetLocalScaleZ(object, scale / unit);
}

void Depth::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("localZ", localZ)("localScaleZ", localScaleZ);
}

}  // namespace engine
