#pragma once

#include "core/const/value.h"

/// What a claim makes of the extra words counted so far: the first rewards take fewer words than the rest.
struct ExtraPayout {
  static constexpr ExtraPayout Of(int words, int rewardsClaimed) {
    using namespace Const::Value;
    for (int rewards = 0;; ++rewards) {
      const bool early = rewardsClaimed + rewards < EXTRA_WORD_REWARD_LIMIT_COUNT;
      const int target = early ? EXTRA_WORD_TARGET_COUNT1 : EXTRA_WORD_TARGET_COUNT2;
      if (words < target) return {rewards, words};
      words -= target;
    }
  }

  int rewards = 0;
  int wordsLeft = 0;

  int coins() const { return rewards * Const::Value::EXTRA_WORD_REWARD; }
  bool operator==(const ExtraPayout&) const = default;
};
