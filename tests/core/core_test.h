#pragma once

#include "core/records/player_data.h"
#include "core/startup/game_manager.h"
#include "engine/scene/scenes.h"
#include "engine/time/calendar.h"
#include "hosted/hosted_test.h"

/// A hosted game that can be started as far as its managers, or as far as its home screen.
class CoreTest : public HostedTest {
 protected:
  /// Ends the run as a kill would, and starts the managers again that long after the first start.
  void Launch(engine::TimeSpan later = {}) {
    Restart();
    engine::Calendar::Jump(later);
    GameManager::instance();
  }

  void GoHome() {
    PlayerData::settingInfo().isCCPAAccepted = true;
    PlayerData::guideInfo().isFilmHeadDone = true;
    engine::Scenes::Get().LoadAsync("Splash");
    Advance(4);
  }

  /// The last address that was handed to the desktop.
  std::string Opened() const {
    const auto commands = run->desktop.launcher().launched();
    return commands.empty() ? "" : commands.back().back();
  }
};
