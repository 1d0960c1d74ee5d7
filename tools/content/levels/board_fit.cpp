#include "content/levels/board_fit.h"

#include "level/board/board_layout.h"

namespace content::levels {

double CellSize(const Words& board) {
  return BoardLayout::Of(board, {kBoardArea.width, kBoardArea.height}).cellSize;
}

}  // namespace content::levels
