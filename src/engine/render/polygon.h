#pragma once

#include <array>
#include <initializer_list>

#include "engine/render/patches.h"

namespace engine {

/// A convex shape on its way to the screen. Clipping is done on these rather than by the device, so that
/// what is clipped differently can still be drawn together.
class Polygon {
 public:
  struct Corner {
    Vec2 position{0};
    Vec2 uv{0};
    Color color;
  };

  /// Three or four, in order around the shape.
  Polygon(std::initializer_list<Corner> corners);
  Polygon(const Patch& patch, const Color& color);

  bool empty() const { return _count < 3; }
  int size() const { return _count; }
  const Corner* begin() const { return _corners.data(); }
  const Corner* end() const { return begin() + _count; }
  Rect bounds() const;

  void Transform(const Affine& transform);
  /// Keeps the side of the line through `point` that `inward` points to.
  void Cut(Vec2 point, Vec2 inward);
  void ClipTo(const Rect& rect);

 private:
  /// A cut adds a corner at most: four to begin with, two cuts of a radial fill, a clip and a mask.
  static constexpr int kMostCorners = 14;

  std::array<Corner, kMostCorners> _corners;
  int _count = 0;
};

}  // namespace engine
