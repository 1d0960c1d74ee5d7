#include "content/levels/board_fit.h"

#include <algorithm>

namespace content::levels {
namespace {

// The gaps of the level screen's board, as shares of a cell.
constexpr double kRowGap = 0.15;
constexpr double kColumnGap = 0.4;
constexpr double kLetterGap = 0.08;

constexpr int kMostWordsInOneColumn = 4;
constexpr int kMostWordsInTwoColumns = 10;

}  // namespace

double CellSize(const Words& board) {
  const int count = static_cast<int>(board.size());
  const int columns = count <= kMostWordsInOneColumn ? 1 : count <= kMostWordsInTwoColumns ? 2 : 3;
  const int rows = (count + columns - 1) / columns;

  int cellsAcross = 0;
  for (int column = 1; column <= columns; ++column) {
    const std::string& longest = board[std::min(column * rows, count) - 1];
    cellsAcross += static_cast<int>(longest.size());
  }
  const double width = cellsAcross + kLetterGap * (cellsAcross - columns) + kColumnGap * (columns - 1);
  const double height = rows + kRowGap * (rows - 1);
  return std::min(kBoardArea.width / width, kBoardArea.height / height);
}

}  // namespace content::levels
