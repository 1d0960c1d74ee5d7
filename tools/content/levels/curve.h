#pragma once

#include "core/const/value.h"

namespace content::levels {

inline constexpr int kStoryCount = 40;
inline constexpr int kLevelCount = 1696;
inline constexpr int kMinBoardWords = 2;
inline constexpr int kMaxBoardWords = 15;

/// The stick tutorial reveals set cells, none beyond the third, in each row of this level.
inline constexpr int kStickGuideIndex = Const::Value::STICK_GUIDE_LEVEL - 1;
inline constexpr int kStickGuideRows = std::tuple_size_v<decltype(Const::Value::STICK_GUIDE_INDEX)>;

/// What the difficulty curve asks of one level.
struct LevelPlan {
  int index = 0;
  int story = 0;
  int letterCount = 0;
  int wordCount = 0;
  bool hasBonus = false;
};

/// The story (from 0) that a level belongs to.
int StoryOf(int index);

/// How many sections a story (from 0) has.
int SectionCountOf(int story);

/// Levels grow slowly from story to story. Within a section they swell towards its last level, which earns
/// the picture piece, and the next section opens with a breather.
LevelPlan PlanLevel(int index);

}  // namespace content::levels
