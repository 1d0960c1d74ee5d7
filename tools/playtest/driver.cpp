/*
 * Holds a table of named commands, filled by the constructor, and runs one line at a time against
 * it. Run hands the words after the name to the command, which reports failure by throwing; the
 * message becomes "why" in the JSON answer, and "ok" means that there is none. Most commands go
 * through AddMove and need a running game, but expect and until do not, so they can still be asked
 * after it has quit.
 */
#include "playtest/driver.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <ostream>

#include "engine/render/window.h"
#include "engine/storage/files.h"
#include "engine/time/calendar.h"
#include "engine/ui/screen.h"
#include "playtest/condition.h"
#include "playtest/level_sight.h"
#include "playtest/player.h"
#include "playtest/sight.h"

namespace playtest {
namespace {

using namespace engine;

/// Game seconds that `until` waits.
constexpr double kUntilLimit = 60;

/// Commands count pixels from the top, the engine from the bottom.
Vec2 Flipped(Vec2 position) { return {position.x, Screen::size().y - position.y}; }

Vec2 TakePosition(Words& words) {
  // x is read in a statement of its own, so that it is surely taken before y. On a screen 800
  // high, "100 50" becomes the engine's (100, 750).
  const double x = words.TakeNumber();
  return Flipped(Vec2(x, words.TakeNumber()));
}

// Flipping y again restores the commands' own coordinates, so a position from an answer can be
// given to tap, to within the rounding.
Driver::Answer Placed(const char* key, const std::string& value, Vec2 position) {
  return {{key, value}, {"x", std::lround(position.x)}, {"y", std::lround(Flipped(position).y)}};
}

void Look(Driver::Answer& answer) {
  // Set up first, so that a list with nothing in it appears as [] rather than being absent.
  for (const char* list : {"buttons", "texts", "tiles"}) answer[list] = Driver::Answer::array();
  for (const auto& [path, position] : ReachableButtons())
    answer["buttons"].push_back(Placed("name", path, position));
  for (const auto& [path, text, overflow] : VisibleTexts()) {
    answer["texts"].push_back({{"name", path}, {"text", text}, {"overflow", overflow}});
  }
  for (const auto& [letter, position] : WheelTiles())
    answer["tiles"].push_back(Placed("letter", {letter}, position));
  answer["words"] = UnfoundWords();
}

}  // namespace

Driver::Driver(Session& session, std::ostream& answers) : _session(session), _answers(answers) {
  AddTouchCommands();
  AddClockCommands();
  AddCheckCommands();
  AddPlayCommands();
}

Driver::Outcome Driver::Run(const std::string& line) {
  Words words(line);
  if (words.empty()) return {};

  Answer extras = Answer::object();
  try {
    const std::string name = words.Take();
    // Without this check operator[] would add an empty command under the unknown name.
    if (!_commands.contains(name)) throw Failure("there is no command " + name);
    _commands[name](words, extras);
    // Catches spare words only after the command has acted; commands from AddMove have already
    // checked their number.
    words.ExpectAtMost(0);
  } catch (const std::exception& failure) {
    extras["why"] = failure.what();
  }

  // Taken after the command, so errors raised while it ran belong to its own answer.
  const auto errors = _session.TakeErrors();
  Answer answer{{"ok", !extras.contains("why")},
                {"time", std::round(_session.time() * 1000) / 1000},
                {"scene", CurrentScene()},
                {"dialogs", OpenDialogs()},
                {"errors", errors}};
  // Merged last, so a key set by the command replaces one of the same name above. What it had set
  // before failing is sent along with "why".
  answer.update(extras);
  // Invalid UTF-8 is replaced instead of making dump throw, and endl flushes so that a waiting
  // reader gets each answer at once.
  _answers << answer.dump(-1, ' ', false, Answer::error_handler_t::replace) << std::endl;
  return {answer["ok"], !errors.empty()};
}

void Driver::AddMove(const std::string& name, std::size_t mostWords, Command command) {
  Add(name, [this, mostWords, command = std::move(command)](Words& words, Answer& answer) {
    words.ExpectAtMost(mostWords);
    if (!_session.running()) throw Failure("the game has quit");
    command(words, answer);
  });
}

void Driver::AddTouchCommands() {
  AddMove("tap", 2, [this](Words& words, Answer&) {
    // Two words are a position, one is a button's name. Only the name is checked for being within
    // reach.
    if (words.size() == 2) return _session.Tap(TakePosition(words));
    const std::string name = words.Take();
    const auto position = _session.game().paused() ? std::nullopt : WhereToTap(name);
    if (!position) throw Failure("a finger cannot reach " + name);
    _session.Tap(*position);
  });
  AddMove("down", 2, [this](Words& words, Answer&) {
    // The position is kept because "up" takes none and lifts the finger where it last was.
    _session.Touch(TouchPhase::Began, _finger = TakePosition(words));
  });
  AddMove("move", 2, [this](Words& words, Answer&) {
    _session.Touch(TouchPhase::Moved, _finger = TakePosition(words));
  });
  AddMove("up", 0, [this](Words&, Answer&) { _session.Touch(TouchPhase::Ended, _finger); });
  AddMove("back", 0, [this](Words&, Answer&) { _session.Back(); });
}

void Driver::AddClockCommands() {
  AddMove("wait", 1, [this](Words& words, Answer&) {
    const double seconds = words.TakeNumber();
    if (seconds < 0) throw Failure("expected seconds from 0");
    _session.Wait(seconds);
  });
  AddMove("pause", 0, [this](Words&, Answer&) { _session.game().SetPaused(true); });
  AddMove("resume", 0, [this](Words&, Answer&) { _session.game().SetPaused(false); });
  AddMove("clock", 1,
          [](Words& words, Answer&) { Calendar::Jump(TimeSpan::FromSeconds(words.TakeNumber())); });
}

void Driver::AddCheckCommands() {
  // Both names share one command and differ only in the wait: none for expect, up to 60 game
  // seconds for until.
  for (const auto& [name, limit] : {std::pair("expect", 0.0), std::pair("until", kUntilLimit)}) {
    Add(name, [this, limit = limit](Words& words, Answer&) {
      const Condition condition = Condition::Read(words);
      // Comes before the wait, so a line with spare words fails at once and not after the limit.
      words.ExpectAtMost(0);
      if (!_session.WaitUntil(condition.holds, limit)) throw Failure("found " + condition.found());
    });
  }
  AddMove("look", 0, [this](Words&, Answer& answer) {
    Look(answer);
    // A tap by name is refused while the game is paused, so no buttons are listed then either.
    if (_session.game().paused()) answer["buttons"].clear();
  });
  AddMove("shot", 1, [](Words& words, Answer&) {
    Files::Write(std::filesystem::absolute(words.Take()), Window::ReadScreen().EncodeToPng());
  });
}

void Driver::AddPlayCommands() {
  AddMove("swipe", 1, [this](Words& words, Answer&) { Swipe(_session, words.Take()); });
  // However many levels are asked for, the whole run gets a single answer.
  AddMove("play", 1, [this](Words& words, Answer&) { PlayLevels(_session, words.TakeCount()); });
  AddMove("monkey", 1, [this](Words& words, Answer&) { Monkey(_session, words.TakeCount()); });
}

}  // namespace playtest
