/*
 * Keeps a convex shape as a ring of corners and cuts it along straight lines, blending texture
 * coordinates and colour at each new corner. ClipTo makes up to four such cuts, one for each side
 * of the rectangle that the shape crosses. A shape cut away entirely is left with too few corners
 * and counts as empty.
 */
#include "engine/render/polygon.h"

#include <algorithm>

namespace engine {

Polygon::Polygon(std::initializer_list<Corner> corners) {
  for (const Corner& corner : corners) _corners[_count++] = corner;
}

Polygon::Polygon(const Patch& patch, const Color& color) {
  const auto& [place, uv] = patch;
  _corners[0] = {place.min, {uv.min.x, uv.max.y}, color};
  _corners[1] = {{place.max.x, place.min.y}, uv.max, color};
  _corners[2] = {place.max, {uv.max.x, uv.min.y}, color};
  _corners[3] = {{place.min.x, place.max.y}, uv.min, color};
  _count = 4;
}

Rect Polygon::bounds() const {
  Rect bounds{_corners[0].position, _corners[0].position};
  for (const Corner& corner : *this) {
    bounds = {glm::min(bounds.min, corner.position), glm::max(bounds.max, corner.position)};
  }
  return bounds;
}

void Polygon::Transform(const Affine& transform) {
  for (int i = 0; i < _count; ++i) _corners[i].position = transform * _corners[i].position;
}

void Polygon::Cut(Vec2 point, Vec2 inward) {
  const auto depthOf = [&](const Corner& corner) { return glm::dot(corner.position - point, inward); };
  if (std::all_of(begin(), end(), [&](const Corner& corner) { return depthOf(corner) >= 0; })) return;

  const Polygon whole = *this;
  _count = 0;
  const auto keep = [&](const Corner& corner) {
    if (_count < kMostCorners) _corners[_count++] = corner;
  };
  for (int i = 0; i < whole._count; ++i) {
    const Corner &from = whole._corners[i], &to = whole._corners[(i + 1) % whole._count];
    const float fromDepth = depthOf(from), toDepth = depthOf(to);
    if (fromDepth >= 0) keep(from);
    // The product is negative only for ends strictly on opposite sides, so a corner exactly on the
    // line is kept once and not doubled.
    if (fromDepth * toDepth < 0) {
      // Depths of 3 and -1 put the crossing at 3 / 4 of the way.
      const float t = fromDepth / (fromDepth - toDepth);
      keep({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)});
    }
  }
}

void Polygon::ClipTo(const Rect& rect) {
  const Rect whole = bounds();
  // With no corners left, the cuts below return at once.
  if (!whole.Overlaps(rect)) _count = 0;
  // Cuts only shrink the shape, so the bounds taken before the first one still tell which sides
  // can need cutting.
  if (whole.min.x < rect.min.x) Cut(rect.min, {1, 0});
  if (whole.min.y < rect.min.y) Cut(rect.min, {0, 1});
  if (whole.max.x > rect.max.x) Cut(rect.max, {-1, 0});
  if (whole.max.y > rect.max.y) Cut(rect.max, {0, -1});
}

}  // namespace engine
