#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/base/math.h"
#include "engine/time/date_time.h"

namespace CLI {
class App;
}

/// How a game is started.
struct GameOptions {
  std::filesystem::path data;
  /// The screen in pixels.
  std::optional<engine::Vec2> size;
  std::string server;
  bool offline = false;
  bool debug = false;

  /// For scripted play: no other program is started, and chance and the calendar can be fixed.
  bool headless = false;
  std::optional<std::uint64_t> seed;
  std::optional<engine::DateTime> now;
};

/// Adds the flags that every program which runs the game takes.
void AddGameFlags(CLI::App& program, GameOptions& options);

/// Reads the command line, then runs `body`. A bad flag or an exception becomes one line on standard error
/// and a failing exit code.
int RunProgram(CLI::App& program, int argc, char** argv, const std::function<int()>& body);
