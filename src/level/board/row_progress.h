#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

/// Which letters of a row show. Its text, which is what is saved, has a '1' for each that does and a '0' for
/// the rest.
class RowProgress {
 public:
  explicit RowProgress(std::size_t length = 0) : _text(length, kHidden) {}
  /// Anything but a '1' reads as hidden, so that a damaged save cannot finish a row.
  static RowProgress Parse(std::string_view text);

  const std::string& text() const { return _text; }
  int length() const { return static_cast<int>(_text.size()); }
  int answeredCount() const;
  int unAnsweredCount() const { return length() - answeredCount(); }
  bool isAnswered() const { return length() > 0 && unAnsweredCount() == 0; }
  bool IsAnswered(int index) const { return index >= 0 && index < length() && _text[index] == kRevealed; }

  std::optional<int> FirstHidden() const;
  /// Up to `count` distinct hidden positions.
  std::vector<int> RandomHidden(int count) const;
  void Reveal(int index) { _text.at(index) = kRevealed; }

 private:
  static constexpr char kHidden = '0', kRevealed = '1';

  std::string _text;
};

/// Where the props strike.
namespace PropTargets {

/// The first of the rows whose first hidden letter is earliest, so that hints give away the initials of all
/// words before any second letter. None on a finished board.
std::optional<int> HintRow(std::span<const RowProgress> rows);

/// How many of `letters` each row gets when they are dealt one to a row, round after round in a fresh random
/// order, to the rows that still have room.
std::vector<int> StickShares(std::span<const RowProgress> rows, int letters);

}  // namespace PropTargets
