#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/world.h"
#include "host/desktop.h"
#include "support/temp_folder.h"

/// The built content and the desktop's stand-ins on a stepped clock, with no screen of the game showing.
class HostedTest : public testing::Test, public engine::Referable {
 protected:
  HostedTest() { Restart(); }

  /// Ends the run and begins another on the same data folder. The server holds only what is put into `cdn`.
  void Restart(host::DesktopOptions options = {},
               const std::filesystem::path& assets = engine::DataFolder::assetsPath());
  /// Lets background work end between frames, unless told not to.
  void Advance(double seconds = 0.2, bool awaitWork = true);
  void SetFault(host::StandIn standIn, host::Fault::Kind kind, float seconds = 0);

  static bool IsShowing(std::string_view objectName) { return engine::Object::FindActive(objectName); }
  void Tap(std::string_view objectName);

  /// The lines of "logs/NAME.jsonl".
  std::vector<std::string> Logged(const std::string& name) const;
  /// What analytics was told, as "event key=value", "property=value" or "user id".
  std::vector<std::string> Events(const std::string& log = "analytics") const;

  struct Run {
    Run(const std::filesystem::path& data, const host::DesktopOptions& options)
        : folder(data), desktop(options) {}

    engine::DataFolder folder;
    host::Desktop desktop;
    engine::World world;
  };

  TempFolder data, cdn;
  std::unique_ptr<Run> run;
};
