/*
 * Works out which part of a texture lands where when a sprite is laid over a rectangle, and cuts
 * such pairs further. Places count upwards and texture coordinates downwards, so going from one to
 * the other flips the vertical fraction. The results pass through Add, which drops empty patches,
 * so callers may offer cells without testing them.
 */
#include "engine/render/patches.h"

#include <algorithm>

namespace engine {
namespace {

Patch StoredPart(const Sprite& sprite) { return {sprite.content, sprite.uv}; }

/// Where `part` of `from` lands when `from` is laid over `to`.
Rect Mapped(const Rect& part, const Rect& from, const Rect& to) {
  // Part 2 to 4 of a span 0 to 10, laid over 100 to 200, lands at 120 to 140.
  return {to.At((part.min - from.min) / from.size()), to.At((part.max - from.min) / from.size())};
}

std::array<Vec2, 4> CutsOf(const Rect& rect, const Insets& border, float scale) {
  return {rect.min, rect.min + Vec2(border.left, border.bottom) * scale,
          rect.max - Vec2(border.right, border.top) * scale, rect.max};
}

Rect CellOf(const std::array<Vec2, 4>& cuts, int column, int row) {
  return {{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
}

}  // namespace

Rect Patch::PlaceOf(const Rect& within) const {
  const Rect shown = uv.Intersection(within);
  if (shown.empty()) return {};
  const Vec2 from = (shown.min - uv.min) / uv.size(), to = (shown.max - uv.min) / uv.size();
  // The top quarter of the texture, 0 to 0.25 downwards, is 0.75 to 1 of the place upwards. The
  // last intersection trims rounding, so that the result lies within the patch as Around requires.
  return Rect{place.At({from.x, 1 - to.y}), place.At({to.x, 1 - from.y})}.Intersection(place);
}

Patch Patch::Within(const Rect& bounds) const {
  const Rect part = place.Intersection(bounds);
  if (part.empty()) return {};
  return {part, {UvAt(part.At({0, 1})), UvAt(part.At({1, 0}))}};
}

Patches Patches::Plain(const Rect& place) {
  Patches patches;
  patches.Add({place});
  return patches;
}

Patches Patches::Stretched(const Sprite& sprite, const Rect& place) {
  Patches patches;
  patches.Add({Mapped(sprite.content, {Vec2(0), sprite.size}, place), sprite.uv});
  return patches;
}

Patches Patches::Sliced(const Sprite& sprite, const Rect& place) {
  if (sprite.border == Insets() || place.empty()) return Stretched(sprite, place);
  constexpr float kLeast = 0.01f;
  // How many times the borders fit along each axis. For borders of 40 in a place 30 wide it is
  // 0.75, and the smaller axis scales all four. An axis without borders divides by kLeast instead
  // of zero.
  const Vec2 room = place.size() / glm::max(sprite.border.total(), kLeast);
  auto from = CutsOf({Vec2(0), sprite.size}, sprite.border, 1);
  from[2] = glm::max(from[2], from[1] + kLeast);  // Borders that meet still have a middle to stretch.
  const auto to = CutsOf(place, sprite.border, std::min({1.f, room.x, room.y}));

  Patches patches;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect cell = CellOf(from, column, row);
      // The texture holds just the sprite's content, which may fill a cell partly or not at all;
      // the filled part keeps its position within the cell when the cell is stretched.
      const Patch stored = StoredPart(sprite).Within(cell);
      if (!stored.place.empty())
        patches.Add({Mapped(stored.place, cell, CellOf(to, column, row)), stored.uv});
    }
  }
  return patches;
}

Patches Patches::Around(const Patch& patch, const Rect& core) {
  Patches around;
  // These edges make a grid of three by three with the core in the middle. Where the core touches
  // the patch's edge, cells are empty and fall away.
  const Vec2 edges[] = {patch.place.min, core.min, core.max, patch.place.max};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect cell{{edges[column].x, edges[row].y}, {edges[column + 1].x, edges[row + 1].y}};
      if ((row != 1 || column != 1) && !cell.empty()) around.Add(patch.Within(cell));
    }
  }
  return around;
}

Patches Patches::Within(const Rect& bounds) const {
  Patches patches;
  for (const Patch& patch : *this) patches.Add(patch.Within(bounds));
  return patches;
}

void Patches::Add(const Patch& patch) {
  if (!patch.place.empty()) _patches[_count++] = patch;
}

}  // namespace engine
