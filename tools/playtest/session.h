#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/base/console.h"
#include "engine/input/input.h"

namespace playtest {

/// A command could not do what it was asked. The text becomes the answer's "why".
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct SessionOptions {
  GameOptions game;
  /// The level, from 1, that an empty data folder starts at.
  int level = 0;
};

/// Adds the game's flags and those of scripted play.
void AddSessionFlags(CLI::App& program, SessionOptions& options);

/// The real game on a stepped clock, and the finger that plays it. Positions are the engine's: pixels from
/// the bottom left corner.
class Session {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;

  explicit Session(SessionOptions options);

  /// Throws a `Failure` once the game has quit.
  Game& game();
  bool running() const { return _game != nullptr; }

  /// Called between frames, when all that the last one changed has been committed.
  std::function<void()> afterFrame;

  /// Runs a frame, then lets the background work that it began finish.
  void Step();
  void Wait(double seconds);
  /// Steps until `done` holds. False when it still does not after `limit` seconds.
  bool WaitUntil(const std::function<bool()>& done, double limit);

  /// The next frame waits for background work again, as the new fault may have let it go on.
  void SetFault(host::StandIn standIn, host::Fault fault);

  /// Each takes one frame.
  void Touch(engine::TouchPhase phase, engine::Vec2 position);
  void Back();
  /// A press in one frame and a release in the next.
  void Tap(engine::Vec2 position);
  /// Presses at the first point, visits the others a frame apart and releases.
  void Drag(const std::vector<engine::Vec2>& points);

  double time() const { return _frames * kFrameSeconds; }
  /// The faults and escaped exceptions since the last call.
  std::vector<std::string> TakeErrors();

 private:
  void Hear(const engine::LogMessage& message);

  std::mutex _mutex;
  std::vector<std::string> _errors;
  engine::Console::Listener _listener;
  std::unique_ptr<Game> _game;
  std::int64_t _frames = 0;
  bool _backgroundStalled = false;
};

}  // namespace playtest
