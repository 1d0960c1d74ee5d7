/*
 * Sizes objects to their content and places children in rows, columns or grids. `Arrange` asks the
 * subclass for `ContentSize`, aligns that area in the padded rectangle and calls `Place` only when
 * a hash of the inputs has changed. `SizeFitter` changes the object's size first, and rebuilds the
 * groups around it when that matters.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "engine/ui/graphic.h"

namespace engine {
namespace {

constexpr float kRounding = 0.01f;

void Mix(std::size_t& hash, std::uint32_t value) { hash = (hash ^ value) * 0x100000001B3; }

void Mix(std::size_t& hash, Vec2 value) {
  Mix(hash, std::bit_cast<std::uint32_t>(value.x));
  Mix(hash, std::bit_cast<std::uint32_t>(value.y));
}

}  // namespace

// Children go first: their sizes decide their parent's.
void RebuildLayout(Object& object) {
  for (const auto& child : object.children()) {
    if (child->activeSelf()) RebuildLayout(*child);
  }
  // The fitter goes before the group, which arranges within the size set here.
  if (auto* fitter = object.GetComponent<SizeFitter>(); fitter && fitter->enabled()) fitter->Fit();
  if (auto* group = object.GetComponent<LayoutGroup>(); group && group->enabled()) group->Arrange();
}

void LayoutGroup::Arrange() {
  const Rect room = padding.Shrink(object().rect());
  const Vec2 size = ContentSize();
  // Content 200 wide in a room of 300 starts 50 in at alignment 0.5. Content that is too large
  // gives a negative offset and overhangs by the same shares.
  const Vec2 corner = room.min + (room.size() - size) * alignment;

  std::size_t state = 1;
  Mix(state, room.min);
  Mix(state, room.max);
  Mix(state, size);
  for (const auto& child : object().children()) {
    if (!child->activeSelf()) continue;
    Mix(state, child->id().slot);
    Mix(state, child->id().generation);
    // A child that was hidden and shown again between two passes changes the hash too, so it is
    // put back in its place. Positions are left out, or a tween would be undone.
    Mix(state, child->deactivations());
    Mix(state, child->size());
  }
  if (std::exchange(_arranged, state) != state) Place({corner, corner + size});
}

void LayoutGroup::Describe(Fields& fields) {
  Behaviour::Describe(fields);
  fields("padding", padding)("alignment", alignment);
}

void LayoutGroup::Put(Object& child, const Rect& cell) {
  // Matching the centres makes the result independent of the child's pivot.
  child.set_localPosition(cell.center() - child.rect().center());
}

void LinearLayoutGroup::Describe(Fields& fields) {
  LayoutGroup::Describe(fields);
  fields("spacing", spacing);
}

Vec2 LinearLayoutGroup::ContentSize() const {
  Vec2 size(0);
  float gap = 0;
  for (const auto& child : object().children()) {
    if (!child->activeSelf()) continue;
    // The first child adds no gap: three of 100 with spacing 10 come to 320.
    size[_axis] += std::exchange(gap, spacing) + child->size()[_axis];
    size[1 - _axis] = std::max(size[1 - _axis], child->size()[1 - _axis]);
  }
  return size;
}

void LinearLayoutGroup::Place(const Rect& area) {
  float used = 0;
  for (const auto& child : object().children()) {
    if (!child->activeSelf()) continue;
    const Vec2 size = child->size();
    Vec2 corner = area.min + (area.size() - size) * alignment;
    // Columns run down from the top edge, as y points up: with the top at 300, children 100 high
    // and spacing 10, the lower corners are at 200 and 90.
    corner[_axis] = _axis == 0 ? area.min.x + used : area.max.y - used - size.y;
    Put(*child, {corner, corner + size});
    used += size[_axis] + spacing;
  }
}

void GridLayoutGroup::Describe(Fields& fields) {
  LayoutGroup::Describe(fields);
  fields("cellSize", cellSize)("spacing", spacing)("columns", columns);
}

Vec2 GridLayoutGroup::ContentSize() const {
  // Rounds the rows up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows. `columns` must be at
  // least 1.
  const Vec2 cells(columns, (ActiveCount() + columns - 1) / columns);
  // Takes off the spacing after the last cell; with no rows that would be negative, hence the
  // floor of 0.
  return glm::max(cells * (cellSize + spacing) - spacing, 0.f);
}

void GridLayoutGroup::Place(const Rect& area) {
  const int count = ActiveCount();
  int index = 0;
  for (const auto& child : object().children()) {
    if (!child->activeSelf()) continue;
    // With 7 children in 3 columns, the last row has 2 vacant cells and at alignment 0.5 moves
    // right by one cell. Full rows come out at 0 or less and do not move.
    const int row = index / columns, vacant = std::max((row + 1) * columns - count, 0);
    const Vec2 step = Vec2(index++ % columns + vacant * alignment.x, -row) * (cellSize + spacing);
    const Vec2 corner = Vec2(area.min.x, area.max.y - cellSize.y) + step;
    Put(*child, {corner, corner + cellSize});
  }
}

int GridLayoutGroup::ActiveCount() const {
  return static_cast<int>(std::ranges::count_if(object().children(), &Object::activeSelf));
}

bool SizeFitter::Fit() {
  Vec2 size = object().size(), preferred = size;
  if (const auto* group = object().GetComponent<LayoutGroup>()) {
    preferred = group->PreferredSize();
  } else if (auto* graphic = object().GetComponent<Graphic>()) {
    // When the width is free the graphic is asked without a limit; otherwise it must make do with
    // the present width.
    preferred = graphic->PreferredSize(horizontal ? std::numeric_limits<float>::infinity() : size.x);
  }
  preferred = glm::max(preferred, minSize);
  if (horizontal) size.x = preferred.x;
  if (vertical) size.y = preferred.y;
  // Tiny differences do not count as a change, so they set off no rebuild from `Layout`.
  if (glm::distance(size, object().size()) <= kRounding) return false;
  object().set_size(size);
  return true;
}

void SizeFitter::Describe(Fields& fields) {
  Behaviour::Describe(fields);
  fields("horizontal", horizontal)("vertical", vertical)("minSize", minSize);
}

// A new size may move what was arranged earlier in this pass, up to the outermost group that holds this
// object.
void SizeFitter::Layout() {
  if (!Fit()) return;
  Object* top = &object();
  while (top->parent() && top->parent()->GetComponent<LayoutGroup>()) top = top->parent();
  // This calls `Fit` and not `Layout`, so it does not start itself again.
  RebuildLayout(*top);
}

}  // namespace engine
