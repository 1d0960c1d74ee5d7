#pragma once

#include <vector>

#include "engine/ui/graphic.h"

namespace engine {

/// A line with round ends and joints through world points. Like any graphic it is sorted by its canvas.
class LineRenderer : public Graphic {
 public:
  std::vector<Vec2> points;
  /// In the object's own units: design units, under a canvas.
  float width = 16;
  /// Colours spread evenly from the first point to the last; `color` tints them.
  std::vector<Color> gradient;

  int positionCount() const { return static_cast<int>(points.size()); }
  /// New points start at the last one.
  void set_positionCount(int count) { points.resize(count, points.empty() ? Vec2(0) : Vec2(points.back())); }
  Vec2 GetPosition(int index) const { return points.at(index); }
  void SetPosition(int index, Vec2 world) { points.at(index) = world; }

  void Draw(Painter& painter, const Color& tint) override;
  void Describe(Fields& fields) override;

 private:
  Color ColorAt(float fraction) const;
};

}  // namespace engine
