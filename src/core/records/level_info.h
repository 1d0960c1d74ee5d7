#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "core/const/prefs_key.h"
#include "core/records/stored.h"
#include "framework/singleton.h"

/// Where the player stands among the levels.
class LevelInfo : public BaseFramework::Singleton<LevelInfo> {
 public:
  /// The level to play next, which is also the number of levels passed.
  Stored<int> unlockIndex{Const::PrefsKey::UNLOCK_LEVEL_INDEX, 0, {.max = 99'999}};
  Stored<int> passLevelCountToday{Const::PrefsKey::PASS_LEVEL_COUNT_TODAY};

  /// The level passed last in this run.
  int levelPassIndex = -1;
  /// Wrong words, hints and sticks, of the level under way and of the one before.
  int curLevelFailCount = 0, curLevelHintCount = 0, curLevelStickCount = 0;
  int lastLevelFailCount = 0, lastLevelHintCount = 0, lastLevelStickCount = 0;

  /// The board of the level under way: a text for each row, with "1" for a revealed cell and "0" for another.
  void SaveLevelBoxProgress(std::vector<std::string> data = {}) { _boxProgress = std::move(data); }
  const std::vector<std::string>& GetLevelBoxProgress() const { return _boxProgress(); }
  bool IsLevelBoxProgressEmpty() const {
    return std::ranges::all_of(_boxProgress(),
                               [](const std::string& row) { return row.find('1') == row.npos; });
  }

 private:
  Stored<std::vector<std::string>> _boxProgress{Const::PrefsKey::LEVEL_BOX_PROGRESS};
};
