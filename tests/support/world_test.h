/*
 * Gives tests a world whose time moves as they step it, and a matcher for positions. Step
 * simulates and ends whole frames, and Advance, Touch and Tap all go through it, so input is
 * pushed first and then met by the next frame. Objects come from XML through Parse, and logged
 * exceptions gather in a capture that a subclass can check.
 */
#pragma once

#include <gmock/gmock.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/components.h"
#include "engine/input/input.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/ui/screen.h"
#include "support/log_capture.h"

/// A world on a stepped clock, with a 720 by 1280 screen and no assets.
class WorldTest : public testing::Test, public engine::AssetScope {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  WorldTest() {
    engine::RegisterComponents();
    engine::Screen::Configure({720, 1280});
  }

  void Step(long frames = 1) {
    while (frames-- > 0) {
      world.Simulate(kFrame);
      world.EndFrame();
    }
  }
  // Rounds to the nearest whole frame: 1.1 s is 66 frames, and less than half a frame steps
  // nothing.
  void Advance(double seconds) { Step(std::lround(seconds / kFrame)); }

  void Touch(engine::TouchPhase phase, engine::Vec2 position) {
    engine::Input::PushTouch(phase, position);
    Step();
  }
  /// Press and release fall in one frame.
  void Tap(engine::Vec2 position) {
    engine::Input::PushTouch(engine::TouchPhase::Began, position);
    Touch(engine::TouchPhase::Ended, position);
  }

  // The fixture passes itself as the asset scope, so a sprite or rig looked up through it comes to
  // the overrides below and is null.
  engine::AssetPtr<engine::Template> Parse(const std::string& xml) const {
    return engine::Template::Parse("test", xml, *this);
  }
  /// A screen-filling canvas that holds the given elements.
  engine::Object& ShowCanvas(const std::string& inside) const {
    return Parse("<Object><Canvas/><CanvasScaler/><GraphicRaycaster/>" + inside + "</Object>")->Instantiate();
  }

  engine::AssetPtr<engine::Sprite> FindSprite(std::string_view) const override { return nullptr; }
  engine::AssetPtr<engine::RigData> FindRig(std::string_view) const override { return nullptr; }

  std::vector<std::string> events;
  LogCapture exceptions{engine::LogType::Exception};
  engine::World world;
};

MATCHER_P2(IsAt, x, y, "") {
  *result_listener << "is at " << arg.x << "," << arg.y;
  return std::abs(arg.x - x) < 0.1 && std::abs(arg.y - y) < 0.1;
}
