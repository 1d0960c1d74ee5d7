#pragma once

#include <gmock/gmock.h>

#include <string>

#include "engine/base/threads.h"
#include "engine/scene/world.h"

/// A world to step, and a trace of what its callbacks did.
class FrameworkTest : public testing::Test, public engine::Referable {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  void Frames(int count = 1) {
    for (; count > 0; --count) {
      world.Simulate(kFrame);
      world.EndFrame();
    }
  }

  /// Lets background work end, then runs the frame that hears of it.
  void Settle() {
    ASSERT_TRUE(engine::BackgroundWork::WaitUntilIdle(20));
    Frames();
  }

  engine::Callback<> Note(std::string text) {
    return {this, [this, text] { trace += text; }};
  }

  std::string trace;
  engine::World world;
};
