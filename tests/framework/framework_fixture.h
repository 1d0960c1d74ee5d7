#pragma once

#include <string>

#include "engine/base/threads.h"
#include "support/world_test.h"

/// A stepped world, and a trace of what its callbacks did.
class FrameworkTest : public WorldTest, public engine::Referable {
 protected:
  /// Lets background work end, then runs the frame that hears of it.
  void Settle() {
    ASSERT_TRUE(engine::BackgroundWork::WaitUntilIdle(20));
    Step();
  }

  engine::Callback<> Note(std::string text) {
    return {this, [this, text] { trace += text; }};
  }

  std::string trace;
};
