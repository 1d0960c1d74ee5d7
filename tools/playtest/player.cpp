#include "playtest/player.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/records/player_data.h"
#include "engine/ui/list_view.h"
#include "engine/ui/screen.h"
#include "level/screen/game_controller.h"
#include "playtest/level_sight.h"
#include "playtest/sight.h"
#include "story/archive/archive_screen.h"
#include "story/chips/story_chip_content.h"
#include "story/detail/story_detail_controller.h"

namespace playtest {
namespace {

using namespace engine;

/// Game seconds without a passed level after which the player is stuck.
constexpr double kPatience = 180;
/// Between one look at the screen and the next.
constexpr double kGlance = 0.25;

/// The buttons that lead on towards the next level, the most wanted first.
constexpr std::string_view kWaysOn[] = {"cancel", "accept",  "adClose",  "adSkip",  "skip",
                                        "stop",   "claim",   "continue", "next",    "download",
                                        "retry",  "ok",      "later",    "close",   "homeGuide",
                                        "play",   "answerA", "answerB",  "answerC", "answerD"};

int LevelsPassed() { return PlayerData::levelInfo().unlockIndex(); }

/// Taps the best way on. In a dialog that offers none of the usual ones, any of its buttons will do.
bool TapWayOn(Session& session) {
  const auto buttons = ReachableButtons();
  for (const std::string_view name : kWaysOn) {
    const auto found =
        std::ranges::find_if(buttons, [&](auto& button) { return PathEndsWith(button.path, name); });
    if (found == buttons.end()) continue;
    session.Tap(found->position);
    return true;
  }
  if (buttons.empty() || OpenDialogs().empty()) return false;
  session.Tap(buttons.front().position);
  return true;
}

/// The story scene offers its play button only while the first chip is in the middle of the carousel.
bool WindCarouselBack(Session& session) {
  const StoryDetailController* scene = StoryDetailController::GetInstance();
  if (!scene || !scene->storyChipContent->isInited()) return false;
  const ListView& chips = *scene->storyChipContent->loopListView;
  if (chips.nearestIndex() <= 1) return false;
  const Vec2 middle = Screen::FromWorld(chips.object().position());
  const Vec2 stroke(Screen::size().x / 4, 0);
  session.Drag({middle - stroke, middle, middle + stroke});
  return true;
}

void MakeMove(Session& session) {
  if (TapWayOn(session) || WindCarouselBack(session)) return;
  if (ArchiveScreen::Current()) return session.Back();
  for (const std::string& word : UnfoundWords()) {
    if (CanSpell(word)) Swipe(session, word);
    if (!OpenDialogs().empty()) return;
  }
}

}  // namespace

void Swipe(Session& session, std::string_view word) {
  auto tiles = WheelTiles();
  // From tile to tile the finger goes by the middle of the wheel, so as to brush no other.
  Vec2 middle{0};
  for (const SeenTile& tile : tiles) middle += tile.position / static_cast<float>(tiles.size());
  std::vector<Vec2> path;
  for (const char letter : word) {
    const auto tile =
        std::ranges::find(tiles, std::toupper(static_cast<unsigned char>(letter)), &SeenTile::letter);
    if (tile == tiles.end())
      throw Failure(fmt::format("the wheel has no tile left for the {} of {}", letter, word));
    if (!path.empty()) path.push_back(middle);
    path.push_back(tile->position);
    tiles.erase(tile);
  }
  session.Drag(path);
}

void ReachLevel(Session& session) {
  const auto isWaiting = [] {
    return !UnfoundWords().empty() && GameController::IsPlaying() && OpenDialogs().empty();
  };
  for (const double end = session.time() + kPatience; !isWaiting(); session.Wait(kGlance)) {
    if (session.time() > end || !session.running()) throw Failure("cannot reach a level");
    TapWayOn(session);
  }
}

void PlayLevels(Session& session, int count) {
  session.game().SetPaused(false);
  for (const int goal = LevelsPassed() + count; LevelsPassed() < goal;) {
    const int passed = LevelsPassed();
    for (const double end = session.time() + kPatience; LevelsPassed() == passed; session.Wait(kGlance)) {
      if (session.time() > end || !session.running())
        throw Failure(fmt::format("stuck at level {}", passed + 1));
      MakeMove(session);
    }
  }
}

}  // namespace playtest
