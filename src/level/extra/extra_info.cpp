/*
 * Keeps the stored list of extra words in step with its counters, and derives the next target from
 * the rewards already claimed.
 */
#include "level/extra/extra_info.h"

#include <algorithm>

#include "core/const/value.h"
#include "core/status_manager.h"

using namespace Const::Value;

int ExtraInfo::extraTargetCount() const {
  return extraGetRewardCount() < EXTRA_WORD_REWARD_LIMIT_COUNT ? EXTRA_WORD_TARGET_COUNT1
                                                               : EXTRA_WORD_TARGET_COUNT2;
}

void ExtraInfo::AddWord(std::string word) {
  // The stored list is read-only, so a copy is extended and assigned back. Duplicates are not
  // refused here; IsWordExist is the test for them.
  std::vector<std::string> words = GetWords();
  words.push_back(std::move(word));
  _extraWords = std::move(words);
  extraCurrentCount += 1;
  extraTotalCount += 1;
}

bool ExtraInfo::IsWordExist(std::string_view word) const {
  return !StatusManager::instance().isNoCheckExtraExist && std::ranges::count(GetWords(), word) > 0;
}

void ExtraInfo::ClearAll() {
  ClearWords();
  extraCurrentCount = 0;
  extraTotalCount = 0;
}
