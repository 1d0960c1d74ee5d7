#include "content/levels/curve.h"

#include <algorithm>
#include <iterator>

namespace content::levels {
namespace {

struct StoryShape {
  int sections;
  int levelsInSection;
};

/// Later stories repeat the last row.
constexpr StoryShape kStoryShapes[] = {{2, 2}, {2, 4}, {3, 4}, {4, 4}, {4, 6},
                                       {4, 6}, {6, 6}, {6, 6}, {6, 8}};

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

struct Place {
  int story;
  int levelInSection;
  int levelsInSection;
};

const StoryShape& ShapeOf(int story) {
  return kStoryShapes[std::min<size_t>(story, std::size(kStoryShapes) - 1)];
}

Place PlaceOf(int index) {
  for (int story = 0;; ++story) {
    const StoryShape& shape = ShapeOf(story);
    const int levels = shape.sections * shape.levelsInSection;
    if (index < levels) return {story, index % shape.levelsInSection, shape.levelsInSection};
    index -= levels;
  }
}

Size SizeAt(int index, const Place& place) {
  const int hardest = static_cast<int>(std::ranges::upper_bound(kRungStarts, index) - kRungStarts) - 1;
  if (index < kFirstEasedLevel) return kRungs[hardest];
  const int beat = place.levelInSection * (std::ssize(kEasing) - 1) / (place.levelsInSection - 1);
  return kRungs[std::max(hardest - hardest * kEasing[beat] / 100, kEasiestLaterRung)];
}

}  // namespace

int StoryOf(int index) { return PlaceOf(index).story; }

int SectionCountOf(int story) { return ShapeOf(story).sections; }

LevelPlan PlanLevel(int index) {
  const Place place = PlaceOf(index);
  const Size size = SizeAt(index, place);
  return {.index = index,
          .story = place.story,
          .letterCount = size.letters,
          .wordCount = index == kStickGuideIndex ? kStickGuideRows : size.words,
          .hasBonus = index >= kFirstBonusLevel && (index - kFirstBonusLevel) % kBonusInterval == 0};
}

}  // namespace content::levels
