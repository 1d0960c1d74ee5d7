#pragma once

#include <string>
#include <vector>

#include "core/const/prefs_key.h"
#include "core/records/stored.h"
#include "framework/singleton.h"

/// The extra words found in the level under way, and the progress toward their next reward.
class ExtraInfo : public BaseFramework::Singleton<ExtraInfo> {
 public:
  /// Words counted toward the next reward; words found in all; rewards claimed.
  Stored<int> extraCurrentCount{Const::PrefsKey::EXTRA_CURRENT_COUNT};
  Stored<int> extraTotalCount{Const::PrefsKey::EXTRA_TOTAL_COUNT};
  Stored<int> extraGetRewardCount{Const::PrefsKey::EXTRA_REWARD_COUNT};

  /// The words that the next reward takes.
  int extraTargetCount() const;

  void AddWord(std::string word);
  const std::vector<std::string>& GetWords() const { return _extraWords(); }
  bool IsWordExist(std::string_view word) const;
  void ClearWords() { _extraWords = std::vector<std::string>(); }
  /// All but the count of rewards.
  void ClearAll();

 private:
  Stored<std::vector<std::string>> _extraWords{Const::PrefsKey::EXTRA_WORDS};
};
