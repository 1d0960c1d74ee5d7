/*
 * Sorts shapes into batches without changing what covers what. `For` looks up the latest batch in
 * the cells a shape touches, and `FindOrAdd` searches from there on.
 */
#include "engine/render/batches.h"

#include <algorithm>

namespace engine {

void Batches::Clear() {
  _used = 0;
  _topmost = {};
}

// The reference holds only until the next call, which may move the batches.
std::vector<Vertex>& Batches::For(const Material& material, const Rect& bounds) {
  const Vec2 cells(kColumns, kRows);
  // Clamping puts an edge at 1 into the last cell: column 95, not 96.
  const glm::ivec2 first(glm::clamp(bounds.min * cells, Vec2(0), cells - 1.f));
  const glm::ivec2 last(glm::clamp(bounds.max * cells, Vec2(0), cells - 1.f));
  const auto cellsOf = [&](int row) {
    return std::span(_topmost[row]).subspan(first.x, last.x - first.x + 1);
  };

  std::uint16_t earliest = 0;
  for (int row = first.y; row <= last.y; ++row) earliest = std::max(earliest, std::ranges::max(cellsOf(row)));
  const std::size_t index = FindOrAdd(material, earliest);
  for (int row = first.y; row <= last.y; ++row) std::ranges::fill(cellsOf(row), index);
  return _batches[index].vertices;
}

std::size_t Batches::FindOrAdd(const Material& material, std::size_t earliest) {
  // Starts at `earliest` itself, since triangles within a batch keep their order.
  for (std::size_t index = earliest; index < _used; ++index) {
    if (_batches[index].material == material) return index;
  }
  if (_used == _batches.size()) _batches.emplace_back();
  _batches[_used].material = material;
  _batches[_used].vertices.clear();
  return _used++;
}

}  // namespace engine
