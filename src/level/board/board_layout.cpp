/*
 * Lays the board out in units of a cell first and turns that into real sizes at the end. The words
 * fill up to three columns from top to bottom, each as wide as its longest word. The largest cell
 * that fits the area then scales and centres the whole.
 */
#include "level/board/board_layout.h"

#include <algorithm>

using engine::Vec2;

namespace {

constexpr int kMostWordsInOneColumn = 4;
constexpr int kMostWordsInTwoColumns = 10;

int ColumnCount(int words) {
  return words <= kMostWordsInOneColumn ? 1 : words <= kMostWordsInTwoColumns ? 2 : 3;
}

/// The length, in cells, of `count` cells with a gap between each two.
float Span(std::size_t count, float gap) { return static_cast<float>(count) * (1 + gap) - gap; }

}  // namespace

BoardLayout BoardLayout::Of(std::span<const std::string> answers, Vec2 area, const BoardSpacing& spacing) {
  if (answers.empty()) return {};
  const int count = static_cast<int>(answers.size());
  const int columns = ColumnCount(count);
  // Rounded up: 11 words in 3 columns give 4 rows, filled as 4, 4 and 3.
  const int rowsInColumn = (count + columns - 1) / columns;

  BoardLayout layout;
  float left = 0;
  for (int first = 0; first < count; first += rowsInColumn) {
    const auto column = answers.subspan(first, std::min(rowsInColumn, count - first));
    // Sorted by length, the last word is the widest: with a gap of 0.08, 5 letters span 5 * 1.08 -
    // 0.08 = 5.32 cells.
    const float width = Span(column.back().size(), spacing.letterRatioSpacing);
    float top = 0;
    for (const std::string& answer : column) {
      layout.rows.emplace_back(left + (width - Span(answer.size(), spacing.letterRatioSpacing)) / 2, top);
      top += 1 + spacing.wordVerticalRatioSpacing;
    }
    left += width + spacing.wordHorizontalRatioSpacing;
  }

  // The loop leaves a gap after the last column, which is no part of the width.
  const Vec2 cells{left - spacing.wordHorizontalRatioSpacing,
                   Span(rowsInColumn, spacing.wordVerticalRatioSpacing)};
  layout.cellSize = std::min({spacing.maxSize, area.x / cells.x, area.y / cells.y});
  const Vec2 margin = (area - cells * layout.cellSize) / 2.f;
  // The rows were counted downwards, while y grows upwards in the result.
  for (Vec2& row : layout.rows) row = (margin + row * layout.cellSize) * Vec2(1, -1);
  return layout;
}
