#pragma once

#include "content/levels/level.h"

namespace content::levels {

struct BoardArea {
  double width;
  double height;
};

/// The least room that the level screen gives the board, in design units. Every level is made to fit it.
inline constexpr BoardArea kBoardArea{660, 420};

/// Letters in smaller cells are hard to read on a phone.
inline constexpr double kMinCellSize = 36;

/// The side of the largest cell with which `board`, in row order and not empty, fits `kBoardArea`.
double CellSize(const Words& board);

}  // namespace content::levels
