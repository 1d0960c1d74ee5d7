#pragma once

#include <algorithm>
#include <utility>

#include "core/const/value.h"

/// Counts board words found in a row, and wrong words in a row.
class ComboCounter {
 public:
  struct Praise {
    int combo;
    /// The word ended a long run of wrong ones.
    bool inspire;
    bool operator==(const Praise&) const = default;
  };

  /// The combo stays at `largest` once it is there.
  Praise AddCombo(int largest) {
    _combo = std::min(_combo + 1, largest);
    return {_combo, std::exchange(_failCount, 0) >= Const::Value::SHOW_INSPIRE_COUNT && _combo == 1};
  }
  void AddFail() {
    _combo = 0;
    ++_failCount;
  }
  void CleanFail() { _failCount = 0; }
  void CleanCombo() { _combo = 0; }

 private:
  int _combo = 0;
  int _failCount = 0;
};
