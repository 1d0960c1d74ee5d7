/*
 * Plays the game in child processes to test the playtest layer itself: how the driver refuses
 * commands, and what becomes of a touch when the game is paused and resumed.
 */
#include "playtest/driver.h"

#include <sstream>

#include "engine/input/input.h"
#include "support/temp_folder.h"
#include "whole/launch.h"

namespace {

using namespace playtest;

TEST(Playtest, ABadCommandDoesNothingAndOnlyChecksOutliveTheGame) {
  const TempFolder data;
  EXPECT_TRUE(Launch(OptionsFor(data.path(), 20), [](Session& session) {
    std::ostringstream answers;
    Driver driver(session, answers);
    // These are known commands with a negative number or surplus words. The clock check shows that
    // a refused command had not begun to run.
    for (const char* bad : {"wait -1", "wait 1 2", "back twice", "play 1 more", "until scene Loading now"}) {
      EXPECT_FALSE(driver.Run(bad).ok) << bad;
      EXPECT_EQ(session.time(), 0) << bad;
    }
    Do(session, {"wait 8", "back", "back", "until no scene"});
    for (const char* late : {"wait 1", "clock 1", "look", "expect no pref AppVersion"}) {
      EXPECT_FALSE(driver.Run(late).ok) << late;
    }
  }));
}

TEST(Focus, ThePressThatBringsItBackIsNotLost) {
  const TempFolder data;
  EXPECT_TRUE(Launch(OptionsFor(data.path()), [](Session& session) {
    Do(session, {"wait 1", "pause"});
    engine::Input::PushTouch(engine::TouchPhase::Began, {10, 10});
    Do(session, {"resume", "wait 0.1"});
    EXPECT_TRUE(engine::Input::isTouching());
    // No press comes during this second pause, so the touch from the first one must be gone after
    // it.
    Do(session, {"pause", "resume", "wait 0.1"});
    EXPECT_FALSE(engine::Input::isTouching());
  }));
}

}  // namespace
