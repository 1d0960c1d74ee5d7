#pragma once

#include "engine/base/threads.h"
#include "resources/shipped_bundles.h"
#include "support/world_test.h"

/// A world with bundles to load, in which background work ends between frames.
class LoadingTestBase : public WorldTest {
 protected:
  /// Long enough for any chain of loads.
  void Settle() {
    for (int frame = 0; frame < 12; ++frame) {
      ASSERT_TRUE(engine::BackgroundWork::WaitUntilIdle(20));
      Step();
    }
  }

  /// A callback that adds `event` to `events`.
  template <class... Args>
  engine::Callback<Args...> Note(const std::string& event) {
    return {&owner, [this, event](Args...) { events.push_back(event); }};
  }

  void TearDown() override { EXPECT_THAT(exceptions.lines(), testing::IsEmpty()); }

  ShippedBundles shipped;
  engine::Referable owner;
};
