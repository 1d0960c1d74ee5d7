#pragma once

#include <optional>
#include <vector>

#include "core/common_status.h"
#include "core/levels/level_bean.h"
#include "engine/assets/asset.h"
#include "engine/base/callback.h"
#include "framework/singleton.h"

/// The catalogue of levels, read once from its enciphered asset.
class LevelManager : public BaseFramework::Singleton<LevelManager> {
 public:
  LoadingStatus loadingStatus = LoadingStatus::Idle;

  /// Only the first call does anything. `finishAction` runs whether or not the list could be read.
  void LoadAsync(engine::Callback<> finishAction);
  /// Takes the list from its asset. One that is missing or damaged is logged and leaves no levels.
  void Parse(const engine::AssetPtr<engine::TextAsset>& asset);
  int levelCount() const { return static_cast<int>(_levels.size()); }

  /// Null outside the list. A level lasts as long as the manager.
  const LevelBean* GetLevel(int index) const;
  const LevelBean* GetCurrentLevel() const;
  bool IsAllPass() const { return !GetCurrentLevel(); }

  /// The board words that the player had completed when first asked, and the bonus words among them.
  int GetTotalBuildWordCnt() { return Totals().words; }
  int GetTotalCollectBibleCnt() { return Totals().bonusWords; }

 private:
  struct WordTotals {
    int words = 0;
    int bonusWords = 0;
  };

  const WordTotals& Totals();
  WordTotals CountWords() const;

  std::vector<LevelBean> _levels;
  std::optional<WordTotals> _totals;
};
