#include "content/levels/curve.h"

#include <algorithm>
#include <iterator>

#include "core/levels/level_util.h"

namespace content::levels {
namespace {

struct Size {
  int letters;
  int words;
};

/// The sizes that levels come in, easiest first.
constexpr Size kRungs[] = {{3, 2},  {3, 3},  {4, 3},  {4, 4},  {4, 5}, {5, 4},  {5, 5},
                           {5, 6},  {5, 7},  {6, 7},  {6, 8},  {6, 9}, {6, 10}, {7, 10},
                           {7, 11}, {7, 12}, {7, 13}, {7, 14}, {7, 15}};

/// The level from which each rung is the hardest in play.
constexpr int kRungStarts[] = {0,   2,   3,   6,   12,  20,  28,  40,  64,  100,
                               140, 190, 250, 340, 450, 600, 780, 980, 1200};
static_assert(std::size(kRungStarts) == std::size(kRungs));

/// How far each level of an eight-level section lies below the hardest rung, in hundredths of that rung.
constexpr int kEasing[] = {46, 34, 22, 11, 36, 24, 11, 0};

/// The first levels leave no room to ease off.
constexpr int kFirstEasedLevel = 8;
constexpr int kEasiestLaterRung = 2;

/// Every third level has a bonus word, from the second level of the second story on.
constexpr int kFirstBonusLevel = 5;
constexpr int kBonusInterval = 3;

Size SizeAt(int index, const LevelUtil::LevelStructInfo& place) {
  const int hardest = static_cast<int>(std::ranges::upper_bound(kRungStarts, index) - kRungStarts) - 1;
  if (index < kFirstEasedLevel) return kRungs[hardest];
  const int beat = place.levelIndexInSection * (std::ssize(kEasing) - 1) / (place.levelCountInSection - 1);
  return kRungs[std::max(hardest - hardest * kEasing[beat] / 100, kEasiestLaterRung)];
}

}  // namespace

int StoryOf(int index) { return LevelUtil::GetStoryIndexByLevelIndex(index); }

int SectionCountOf(int story) { return LevelUtil::GetSectionCountInStory(story); }

LevelPlan PlanLevel(int index) {
  const auto place = LevelUtil::GetLevelStructInfo(index);
  const Size size = SizeAt(index, place);
  return {.index = index,
          .story = place.storyIndex,
          .letterCount = size.letters,
          .wordCount = index == kStickGuideIndex ? kStickGuideRows : size.words,
          .hasBonus = index >= kFirstBonusLevel && (index - kFirstBonusLevel) % kBonusInterval == 0};
}

}  // namespace content::levels
