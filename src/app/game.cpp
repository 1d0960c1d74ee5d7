/*
 * Builds one run of the game, steps it frame by frame and ends it. The constructor goes from time
 * and chance to storage and desktop, then registers components, wires the floors and only then
 * asks for the first scene. Each later step needs the ones before it, since wiring already loads
 * through Resources and creates objects. FrameFiles is committed at the start, after each unpaused
 * frame, on each change of pause and at the end.
 */
#include "app/game.h"

#include <random>

#include "app/components.h"
#include "app/wiring.h"
#include "core/startup/game_manager.h"
#include "engine/application.h"
#include "engine/assets/resources.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/storage/frame_files.h"
#include "engine/time/calendar.h"
#include "engine/ui/screen.h"
#include "framework/settings/app_setting.h"

using namespace engine;

namespace {

const Vec2 kDesignSize{720, 1280};
constexpr const char* kFirstScene = "Splash";

}  // namespace

// Runs as the constructor of Game's first member, so the clock, the seed and the date are set
// before the members declared after it are built.
Game::Circumstances::Circumstances(const GameOptions& options) {
  Time::Reset();
  Random::Seed(options.seed.value_or(std::random_device()()));
  if (options.now) Calendar::StartAt(*options.now);
}

Game::Game(const GameOptions& options)
    : _circumstances(options),
      _dataFolder(options.data.empty() ? DataFolder::DefaultPath() : options.data),
      _desktop({.serverUrl = options.server,
                .offline = options.offline,
                .headless = options.headless,
                .packageName = std::string(Application::kIdentifier),
                .quit = Application::Quit}) {
  Application::Reset();
  FrameFiles::Commit();
  Screen::Configure(options.size.value_or(kDesignSize));
  Resources::Open(DataFolder::assetsPath());
  BaseFramework::AppSetting::instance().debug |= options.debug;
  GameManager::InitDebugConfig();

  RegisterAllComponents();
  WireFloors();
  _world.scenes().LoadAsync(kFirstScene);
}

Game::~Game() {
  // Sends the loss of focus and the pause ahead of the quit; a game that is already paused gets no
  // second notice.
  SetPaused(true);
  _world.NotifyQuit();
  FrameFiles::Commit();
  _desktop.faults().LiftAll();
}

void Game::Frame(double seconds, const std::function<void()>& draw) {
  if (_paused) return Time::AdvanceWhilePaused(seconds);
  _desktop.BeginFrame();
  _world.Simulate(seconds);
  if (Time::frameCount() == 1) _world.NotifyFocus(true);
  if (draw) draw();
  _world.EndFrame();
  FrameFiles::Commit();
  _desktop.EndFrame();
}

void Game::SetPaused(bool paused) {
  // `exchange` stores the new state and returns the old one, so a call that changes nothing ends
  // here.
  if (std::exchange(_paused, paused) == paused) return;
  if (paused) Input::CancelTouch();
  _world.NotifyFocus(!paused);
  _world.NotifyPause(paused);
  FrameFiles::Commit();
}
