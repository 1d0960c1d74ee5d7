/*
 * Turns saved text into a record of shown and hidden letters, and works out from such records
 * which letters the props should reveal. The two functions in `PropTargets` only read the rows and
 * give back a row index or a count per row, so it is the caller that reveals.
 */
#include "level/board/row_progress.h"

#include <algorithm>
#include <numeric>

#include "framework/extensions/list_extension.h"

using namespace BaseFramework;

RowProgress RowProgress::Parse(std::string_view text) {
  RowProgress progress(text.size());
  for (int i = 0; i < progress.length(); ++i) {
    if (text[i] == kRevealed) progress.Reveal(i);
  }
  return progress;
}

int RowProgress::answeredCount() const { return static_cast<int>(std::ranges::count(_text, kRevealed)); }

std::optional<int> RowProgress::FirstHidden() const {
  const std::size_t index = _text.find(kHidden);
  if (index == std::string::npos) return std::nullopt;
  return static_cast<int>(index);
}

std::vector<int> RowProgress::RandomHidden(int count) const {
  return ListExtension::GetRandomItemIndex(_text, count, [](char cell) { return cell == kHidden; });
}

std::optional<int> PropTargets::HintRow(std::span<const RowProgress> rows) {
  std::optional<int> best;
  for (int row = 0; row < std::ssize(rows); ++row) {
    const std::optional<int> hidden = rows[row].FirstHidden();
    // The test is strict, so a tie keeps the upper row: first hidden positions of 2, 0 and 0 give
    // row 1.
    if (hidden && (!best || hidden < rows[*best].FirstHidden())) best = row;
  }
  return best;
}

std::vector<int> PropTargets::StickShares(std::span<const RowProgress> rows, int letters) {
  int hidden = 0;
  for (const RowProgress& row : rows) hidden += row.unAnsweredCount();
  // Without this cap the loop below would never end once all rows are full, as `letters` could no
  // longer reach 0.
  letters = std::min(letters, hidden);

  std::vector<int> shares(rows.size()), order(rows.size());
  std::iota(order.begin(), order.end(), 0);
  while (letters > 0) {
    for (const int row : ListExtension::Shuffle(order)) {
      // With 1 and 3 letters hidden and 3 to deal, the first round gives each row one and the
      // second passes over the full row, so the shares are 1 and 2.
      if (letters == 0 || shares[row] == rows[row].unAnsweredCount()) continue;
      ++shares[row];
      --letters;
    }
  }
  return shares;
}
