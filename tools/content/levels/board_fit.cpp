/*
 * Measures a board's cells by running it through BoardLayout, at the size of kBoardArea and with
 * fixed word spacing.
 */
#include "content/levels/board_fit.h"

#include "level/board/board_layout.h"

namespace content::levels {

double CellSize(const Words& board) {
  constexpr BoardSpacing kAsInTheScene{.wordHorizontalRatioSpacing = 0.6f};
  return BoardLayout::Of(board, {kBoardArea.width, kBoardArea.height}, kAsInTheScene).cellSize;
}

}  // namespace content::levels
