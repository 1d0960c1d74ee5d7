/*
 * Lists the screens to benchmark, each with its level, the commands that lead to it and, for some,
 * a path for the finger.
 */
#include "bench/screens.h"

#include "engine/ui/screen.h"
#include "playtest/level_sight.h"

namespace bench {
namespace {

using engine::Vec2;

constexpr int kLastLevel = 1696;

// Reads the tiles as they lie now, so the wheel must be in sight when this is called.
std::vector<Vec2> RoundTheWheel() {
  std::vector<Vec2> path;
  for (const playtest::SeenTile& tile : playtest::WheelTiles()) path.push_back(tile.position);
  return path;
}

std::vector<Vec2> UpAndDown() {
  // On a screen of 720 by 1280 these are (360, 960) and (360, 192).
  return {engine::Screen::size() * Vec2(0.5f, 0.75f), engine::Screen::size() * Vec2(0.5f, 0.15f)};
}

}  // namespace

const std::vector<Screen>& Screens() {
  // Built once, so iterators from separate calls belong to the same list and may be compared. The
  // names also serve as job names, so "floor" and "start" are taken.
  static const std::vector<Screen> screens = {
      {"home", 60, {"until button play", "wait 3"}},
      {"level", kLastLevel, {"until button play", "tap play", "until word", "wait 5"}, RoundTheWheel},
      {"story",
       64,
       {"play 1", "until button continue", "tap continue", "until scene StoryDetail", "wait 20"}},
      {"archive",
       kLastLevel,
       {"until button stories", "tap stories", "until scene StoryArchive", "wait 4"},
       UpAndDown},
      {"challenge",
       60,
       {"until button challenge", "wait 2", "tap challenge", "until scene DailyChallenge", "wait 4"}},
      {"shop", 60, {"until button shop", "wait 1", "tap shop", "until dialog Shop", "wait 3"}},
  };
  return screens;
}

}  // namespace bench
