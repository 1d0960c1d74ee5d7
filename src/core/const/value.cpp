/*
 * Defines the stick tutorial's table and two rules for level and story rewards.
 */
#include "core/const/value.h"

#include <algorithm>

#include "core/levels/level_util.h"

const std::array<std::vector<int>, 5> Const::Value::STICK_GUIDE_INDEX{{{2}, {0}, {2}, {0}, {1, 2}}};

// Index 0 pays 60 and index 3 pays 120; from index 9 on, the cap holds at 240.
int Const::Method::GET_STORY_PASS_REWARD(int storyIndex) { return std::min(240, 60 + 20 * storyIndex); }

bool Const::Method::IS_LEVEL_PASS_SPIN_ENABLE(const LevelUtil::LevelStructInfo& level) {
  constexpr int kFirstLevelWithSpin = 6;
  return level.index + 1 >= kFirstLevelWithSpin &&
         (level.levelIndexInSection == 2 || level.levelIndexInSection == 5);
}
