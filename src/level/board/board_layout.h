#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/base/math.h"

/// The gaps of the board, as shares of a cell, and the largest cell.
struct BoardSpacing {
  float wordVerticalRatioSpacing = 0.15f;
  float wordHorizontalRatioSpacing = 0.4f;
  float letterRatioSpacing = 0.08f;
  float maxSize = 133;
};

/// Where the rows of a board go: in one to three columns, as large as fits, centred.
struct BoardLayout {
  /// `answers` is sorted by length.
  static BoardLayout Of(std::span<const std::string> answers, engine::Vec2 area,
                        const BoardSpacing& spacing = {});

  float cellSize = 0;
  /// The top left corner of each row, from that of the board.
  std::vector<engine::Vec2> rows;
};
