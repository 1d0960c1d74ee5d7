#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/rect_transform.h"

namespace engine {

/// Reads the attributes that place an object in a template.
///
///     anchor    center (the default), top, bottom, left, right, top-left, top-right, bottom-left,
///     bottom-right;
///               fill; fill-x, fill-y (stretched through the middle); fill-top, fill-bottom, fill-left,
///               fill-right (stretched along that edge); or minX,minY,maxX,maxY
///     pivot     center (the default), one of the same nine places, or x,y
///     at, size  the pivot from the anchor, and the size, on the axes that are not stretched
///     margin    left,top,right,bottom, on the axes that are
///     scale, rotation
class PlacementReader {
 public:
  /// Throws for an unknown attribute or a value that does not read.
  void Read(std::string_view name, std::string_view value);

  RectTransform::Placement Result() const;
  /// False when neither a size nor a stretch was given.
  bool sized() const { return _size || _placement.anchorMin != _placement.anchorMax; }

 private:
  RectTransform::Placement _placement;
  std::optional<Vec2> _size;
  Insets _margin;
};

}  // namespace engine
