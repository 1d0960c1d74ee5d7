/*
 * Decides from the level to play next and the stored unlock indices which chips are won, which
 * still wait to be placed, and what a finished story pays. The stored section index counts the
 * chips already on the picture, so it is also the index of the first one missing. Passing a story
 * adds its reward to a sum kept in the preferences, and claiming takes it out again, so the coins
 * outlast the time between the two.
 */
#include "story/story_progress.h"

#include "core/const/analytics.h"
#include "core/records/funnel_info.h"
#include "engine/storage/prefs.h"
#include "story/story_info.h"

namespace StoryProgress {
namespace {

constexpr std::string_view kPendingRewardKey = Const::Analytics::ACT_GEMS_EARN::REWARD_STORY;

int PendingCoins() { return std::max(engine::Prefs::GetInt(kPendingRewardKey, 0), 0); }

void SetPendingCoins(int coins) {
  if (coins > 0) return engine::Prefs::SetInt(kPendingRewardKey, coins);
  // A sum of zero is stored as no key at all, which PendingCoins reads back as 0.
  engine::Prefs::DeleteKey(kPendingRewardKey);
}

}  // namespace

bool IsChipWaiting(const Level& level) {
  const StoryInfo& story = StoryInfo::instance();
  // With 2 chips placed and the level in section 3, sections 0 to 2 are passed and chip 2 waits.
  if (level.storyIndex == story.unlockStoryIndex())
    return story.unlockSectionIndex() < level.sectionIndexInStory;
  // The level has already moved into the next story, while the finished one stays in progress here
  // until PassStory runs.
  return level.storyIndex == story.unlockStoryIndex() + 1 && level.sectionIndexInStory == 0;
}

void SkipMissedChips(const Level& level) {
  Stored<int>& placed = StoryInfo::instance().unlockSectionIndex;
  // With the level in section 5 and 2 chips placed, this raises the count to 4 and leaves only
  // chip 4 waiting. It never lowers the count.
  if (placed() < level.sectionIndexInStory - 1) placed = level.sectionIndexInStory - 1;
}

ChipState FirstChipState(int storyIndex, int sectionIndex, const Level& level) {
  const auto chip = std::pair(storyIndex, sectionIndex);
  const auto played = std::pair(level.storyIndex, level.sectionIndexInStory);
  // Pairs compare by story first and by section second.
  if (chip < played) return ChipState::Collected;
  const bool isOpen = chip == played && sectionIndex <= FunnelInfo::instance().unlockFragment();
  return isOpen ? ChipState::Collecting : ChipState::Lock;
}

bool IsNewStory(int storyIndex) {
  return storyIndex == StoryInfo::instance().unlockStoryIndex() &&
         FunnelInfo::instance().newStoryGuide() < storyIndex;
}

void PassStory() {
  StoryInfo& story = StoryInfo::instance();
  FunnelInfo& funnel = FunnelInfo::instance();
  // The reward belongs to the story being left, so it is worked out before the index moves on
  // below.
  SetPendingCoins(PendingCoins() + Const::Method::GET_STORY_PASS_REWARD(story.unlockStoryIndex()));
  funnel.finishStory = story.unlockStoryIndex();
  funnel.playFragmentDrag = -1;
  funnel.startFragment = -1;
  funnel.startFragmentDrag = -1;
  story.unlockSectionIndex = 0;
  story.unlockStoryIndex += 1;
}

int ClaimReward(int storyIndex) {
  // Capped by what is still put by: with 30 pending and a reward of 50 it yields 30, and a second
  // claim yields 0.
  const int coins = std::min(PendingCoins(), Const::Method::GET_STORY_PASS_REWARD(storyIndex));
  SetPendingCoins(PendingCoins() - coins);
  return coins;
}

SectionLevels LevelsOf(int storyIndex, int sectionIndex, ChipState state, const Level& level) {
  const int count = LevelUtil::GetLevelCountInSection(storyIndex);
  if (state == ChipState::Lock) return {0, count};
  // A collecting chip that lies before the level's own section is finished, so its bar shows full.
  const bool isPlayed = storyIndex >= level.storyIndex && sectionIndex >= level.sectionIndexInStory;
  return {state == ChipState::Collecting && isPlayed ? level.levelIndexInSection : count, count};
}

}  // namespace StoryProgress
