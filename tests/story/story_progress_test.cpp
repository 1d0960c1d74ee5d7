/*
 * Compares the player's level with the story and chip already placed, and derives from the two
 * what a chip shows, which chips are skipped and which rewards are owed. The tests set both sides
 * directly and need no scene. Rewards go through the preferences, so the fixture gives them a
 * temporary folder.
 */
#include "story/story_progress.h"

#include "core/records/player_data.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/prefs.h"
#include "support/temp_folder.h"
#include "support/world_test.h"

namespace {

using namespace StoryProgress;
using engine::Prefs::GetInt;
using engine::Prefs::HasKey;

class StoryProgressTest : public WorldTest {
 protected:
  static Level At(int story, int section, int level = 0) {
    // The total runs to the end of the given section, so taking off one section's levels leads to
    // its first level, to which the offset is added.
    return LevelUtil::GetLevelStructInfo(LevelUtil::GetTotalLevelCount(story, section) -
                                         LevelUtil::GetLevelCountInSection(story) + level);
  }
  void Stand(int story, int placed) {
    stories.unlockStoryIndex = story;
    stories.unlockSectionIndex = placed;
  }

  TempFolder folder;
  // The folder has to be declared before this member, which is built from its path and destroyed
  // ahead of it.
  engine::DataFolder data{folder.path()};
  StoryInfo& stories = PlayerData::storyInfo();
};

TEST_F(StoryProgressTest, AChipWaitsFromTheEndOfItsSectionUntilItIsPlaced) {
  Stand(3, 1);
  EXPECT_FALSE(IsChipWaiting(At(3, 1, 3)));
  EXPECT_EQ(FirstChipState(3, 1, At(3, 1, 3)), ChipState::Lock);
  PlayerData::funnelInfo().unlockFragment = 1;
  EXPECT_EQ(FirstChipState(3, 1, At(3, 1, 3)), ChipState::Collecting);

  for (const Level& later : {At(3, 2), At(4, 0)}) {
    EXPECT_TRUE(IsChipWaiting(later));
    EXPECT_EQ(FirstChipState(3, 1, later), ChipState::Collected);
  }
  EXPECT_EQ(FirstChipState(3, 1, At(3, 0)), ChipState::Lock) << "a chip ahead of the levels is not won";
}

TEST_F(StoryProgressTest, OnlyTheLatestMissedChipIsLeftToPlace) {
  Stand(6, 1);
  SkipMissedChips(At(6, 2));
  EXPECT_EQ(stories.unlockSectionIndex(), 1);
  // Chips 1, 2 and 3 are all behind the player now. The first two are given up, and 3 stays as the
  // one to place.
  SkipMissedChips(At(6, 4));
  EXPECT_EQ(stories.unlockSectionIndex(), 3);
}

TEST_F(StoryProgressTest, TheBarOfAStorysLastChipCountsThatStorysLevels) {
  const auto [done, count] = LevelsOf(3, 3, ChipState::Collecting, At(4, 0));
  EXPECT_EQ(std::pair(done, count), std::pair(4, 4));
  EXPECT_EQ(LevelsOf(4, 1, ChipState::Collecting, At(4, 1, 5)).done, 5);
}

TEST_F(StoryProgressTest, EachPassedStoryPaysOnce) {
  EXPECT_EQ(ClaimReward(0), 0);
  Stand(0, 2);
  PassStory();
  EXPECT_EQ(std::pair(stories.unlockStoryIndex(), stories.unlockSectionIndex()), std::pair(1, 0));

  PassStory();
  // Two passed stories owe 60 and 80. Claiming the second leaves 60 under the key, and the last
  // claim removes the key itself.
  EXPECT_EQ(ClaimReward(1), 80);
  EXPECT_EQ(GetInt("reward_story"), 60) << "the unclaimed first story is still owed";
  EXPECT_EQ(ClaimReward(0), 60);
  EXPECT_FALSE(HasKey("reward_story"));
  EXPECT_EQ(ClaimReward(0), 0);
}

}  // namespace
