#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

/// Cuts its object's descendants to the object's rectangle, taken upright.
class RectClip : public Clipper {
 public:
  void Push(Painter& painter) override;
  void Pop(Painter& painter) override;
};

/// Lets its object's descendants show only through a sprite, which is laid over the object's rectangle as an
/// image's would be but is not drawn. Without a `sprite` it takes that of the object's `Image`. Within
/// another mask, only the rectangle of the outer one counts.
class Mask : public Clipper {
 public:
  AssetPtr<Sprite> sprite;

  void Push(Painter& painter) override;
  void Pop(Painter& painter) override;
  void Describe(Fields& fields) override;
};

}  // namespace engine
