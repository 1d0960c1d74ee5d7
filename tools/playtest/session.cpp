/*
 * Drives a headless game by fixed frames of a sixtieth of a second, so game time is simply the
 * number of frames run. Input is queued and then a step lets the game see it; taps, drags and
 * waits are all built from such steps. Log messages about faults gather on the side until they are
 * taken.
 */
#include "playtest/session.h"

#include <CLI/CLI.hpp>
#include <cmath>

#include "engine/application.h"
#include "engine/base/threads.h"
#include "engine/time/calendar.h"
#include "playtest/head_start.h"

namespace playtest {
namespace {

using namespace engine;

/// Wall time after which background work counts as stalled, and the frames go on without it.
constexpr double kLongestBackgroundWork = 5;

DateTime ParseNow(const std::string& text) {
  const auto now = DateTime::ParseExact(text, "yyyy-MM-dd HH:mm:ss");
  if (!now) throw CLI::ValidationError("--now", "expected \"YYYY-MM-DD HH:MM:SS\"");
  return *now;
}

}  // namespace

void AddSessionFlags(CLI::App& program, SessionOptions& options) {
  AddGameFlags(program, options.game);
  program.add_option("--seed", options.game.seed, "Fixes chance (default 1)")->type_name("N");
  // The callback keeps a reference to the options, so they must outlive the parsing.
  program
      .add_option_function<std::string>(
          "--now", [&](const std::string& text) { options.game.now = ParseNow(text); },
          "Starts the calendar here")
      ->type_name("\"YYYY-MM-DD HH:MM:SS\"");
  program
      .add_option("--level", options.level,
                  "Starts an empty data folder at this level; one past the last has passed them all")
      ->type_name("N")
      ->check(CLI::Range(1, LevelCount() + 1));
}

// The listener is declared after the mutex and the error list but before the game, so it can
// already record faults while the game is being built.
Session::Session(SessionOptions options) : _listener([this](const LogMessage& message) { Hear(message); }) {
  options.game.headless = true;
  options.game.seed = options.game.seed.value_or(1);
  options.game.now = options.game.now.value_or(Calendar::Now());
  _game = std::make_unique<Game>(options.game);
  // Starting at level 3 means a head start of 2 passed levels; 0 means that no level was asked
  // for.
  if (options.level > 0) GiveHeadStart(options.level - 1);
}

Game& Session::game() {
  if (!_game) throw Failure("the game has quit");
  return *_game;
}

void Session::Step() {
  game().Frame(kFrameSeconds);
  ++_frames;
  if (afterFrame) afterFrame();
  // After a stall the next frames only look, with a limit of 0, instead of losing five seconds
  // each. Finding the work idle restores the full wait.
  _backgroundStalled = !BackgroundWork::WaitUntilIdle(_backgroundStalled ? 0 : kLongestBackgroundWork);
  // Comes last so that the callback above still finds the game; from here on game() throws.
  if (Application::quitRequested()) _game.reset();
}

void Session::Wait(double seconds) {
  // Rounds to whole frames: 0.25 seconds is 15 frames, and less than half a frame is none.
  for (auto frames = std::llround(seconds / kFrameSeconds); frames > 0 && running(); --frames) Step();
}

bool Session::WaitUntil(const std::function<bool()>& done, double limit) {
  // The condition is tested before the first frame and before the limit. If the game quits while
  // it is still unmet, the next step throws.
  for (const double end = time() + limit; !done(); Step()) {
    if (time() >= end) return false;
  }
  return true;
}

void Session::SetFault(host::StandIn standIn, host::Fault fault) {
  game().desktop().faults().Set(standIn, fault);
  _backgroundStalled = false;
}

void Session::Touch(TouchPhase phase, Vec2 position) {
  if (!game().paused()) Input::PushTouch(phase, position);
  Step();
}

void Session::Back() {
  if (!game().paused()) Input::PushBack();
  Step();
}

void Session::Tap(Vec2 position) { Drag({position}); }

void Session::Drag(const std::vector<Vec2>& points) {
  // Compares addresses, not values, so a path that comes back to its starting point does not press
  // again. The list must hold at least one point; three points take four frames.
  for (const Vec2& point : points)
    Touch(&point == &points.front() ? TouchPhase::Began : TouchPhase::Moved, point);
  Touch(TouchPhase::Ended, points.back());
}

std::vector<std::string> Session::TakeErrors() {
  std::scoped_lock lock(_mutex);
  return std::exchange(_errors, {});
}

void Session::Hear(const LogMessage& message) {
  if (message.type != LogType::Fault && message.type != LogType::Exception) return;
  std::scoped_lock lock(_mutex);
  _errors.emplace_back(message.text);
}

}  // namespace playtest
