/*
 * Reads the flags, opens the window and gives the game frames until the window or the application
 * asks to quit. Each pass of the loop waits, pumps the window's events, runs a frame and then
 * applies a change of focus as a pause.
 */
#include <CLI/CLI.hpp>
#include <chrono>
#include <thread>

#include "app/game.h"
#include "engine/application.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_device.h"
#include "engine/base/console.h"
#include "engine/render/window.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

/// How long a paused game sleeps between looks at its window.
constexpr double kPausedWaitSeconds = 0.25;

void RunFrames(Window& window, Game& game) {
  const std::function<void()> draw = [&] { window.Draw(); };
  for (auto last = Clock::now(); !Application::quitRequested();) {
    // Counts from the start of the last frame, so its work is part of the interval: at a rate of
    // 50, frames start 20 ms apart if the work takes less. A paused game waits in Pump instead.
    if (!game.paused()) std::this_thread::sleep_until(last + Duration(1.0 / Application::targetFrameRate()));
    const Window::Events events = window.Pump(game.paused() ? kPausedWaitSeconds : 0);
    if (events.quit) return;
    const auto now = Clock::now();
    // `exchange` moves `last` on to this frame's start and yields the former one, so no time
    // between frames is lost.
    game.Frame(Duration(now - std::exchange(last, now)).count(), draw);
    if (events.focused) game.SetPaused(!*events.focused);
    AudioDevice::SetSuspended(game.paused());
    if (game.paused() && events.exposed) draw();
  }
}

int Play(GameOptions options) {
  Window window({.title = std::string(Application::kProductName), .size = options.size});
  Console::set_enabled(options.debug);
  const AudioDevice loudspeaker;
  // Without a size flag the window picks the size, and the game must lay out its screen for that
  // one.
  options.size = window.size();
  Game game(options);
  if (const auto icon = Resources::LoadSprite("home/icon")) window.SetIcon(*icon);
  RunFrames(window, game);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App program("A word game that retells Bible stories.");
  GameOptions options;
  AddGameFlags(program, options);
  return RunProgram(program, argc, argv, [&] { return Play(options); });
}
