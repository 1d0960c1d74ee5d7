/*
 * Hosts the game for a test and moves its time by hand. Restart builds a new Run on the same data
 * folder, Advance steps it frame by frame, and Tap and SetFault act on whichever run is current.
 * Logged and Events read back from disk what the game wrote.
 */
#include "hosted/hosted_test.h"

#include <nlohmann/json.hpp>

#include "app/components.h"
#include "app/wiring.h"
#include "engine/assets/resources.h"
#include "engine/input/input.h"
#include "engine/time/calendar.h"
#include "engine/ui/screen.h"
#include "framework/loom.h"

using namespace engine;

void HostedTest::Restart(host::DesktopOptions options, const std::filesystem::path& assets) {
  // Assigning alone would build the new run while the old one still held the data folder.
  run.reset();
  options.headless = true;
  options.cdnFolder = cdn.path();
  run = std::make_unique<Run>(data.path(), options);
  // Game time starts again at this moment with each run; it does not carry over.
  Calendar::StartAt(DateTime(2027, 3, 10, 9, 0, 0));
  Screen::Configure({720, 1280});
  Resources::Open(assets);
  RegisterAllComponents();
  WireFloors();
  BaseFramework::Loom::instance().Init();
}

void HostedTest::Advance(double seconds, bool awaitWork) {
  constexpr double kFrame = 1.0 / 60;
  // Rounds to whole frames: 0.2 seconds are 12, and less than half a frame runs none.
  for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) {
    // A failed assertion leaves only this method; the test that called it goes on.
    ASSERT_TRUE(!awaitWork || BackgroundWork::WaitUntilIdle(20));
    run->desktop.BeginFrame();
    run->world.Simulate(kFrame);
    run->world.EndFrame();
    run->desktop.EndFrame();
  }
}

void HostedTest::SetFault(host::StandIn standIn, host::Fault::Kind kind, float seconds) {
  run->desktop.faults().Set(standIn, {kind, seconds});
}

void HostedTest::Tap(std::string_view objectName) {
  // Stops here if the object is not showing, as the next line dereferences it.
  ASSERT_TRUE(IsShowing(objectName)) << objectName;
  const Vec2 pixel = Screen::FromWorld(Object::FindActive(objectName)->position());
  Input::PushTouch(TouchPhase::Began, pixel);
  Input::PushTouch(TouchPhase::Ended, pixel);
  Advance();
}

std::vector<std::string> HostedTest::Logged(const std::string& name) const {
  // A log that does not exist reads as no lines.
  std::ifstream file(data / "logs" / (name + ".jsonl"));
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> HostedTest::Events(const std::string& log) const {
  std::vector<std::string> events;
  for (const std::string& line : Logged(log)) {
    const auto record = nlohmann::json::parse(line);
    if (record.contains("userId")) {
      events.push_back("user " + record.value("userId", ""));
    } else if (record.contains("property")) {
      events.push_back(record.value("property", "") + "=" + record.value("value", ""));
    } else {
      // The record is const, so "event" and "params" must be present here; a lookup does not add
      // them.
      std::string& text = events.emplace_back(record["event"]);
      // Parameters come in the order of their keys, not as logged: {"n":3,"by":"x"} for "win"
      // gives "win by=x n=3".
      for (const auto& [key, value] : record["params"].items()) {
        text += " " + key + "=" + (value.is_string() ? value.get<std::string>() : value.dump());
      }
    }
  }
  return events;
}
