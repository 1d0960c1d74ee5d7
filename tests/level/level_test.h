/*
 * Gives level tests a player with guides and greetings out of the way, and short steps to enter,
 * play and leave a level. Enter picks a level and loads the game scene, Swipe plays a word through
 * real touches, and Solve does so for what is left. The static accessors read the current scene
 * and the saved player data.
 */
#pragma once

#include "core/core_test.h"
#include "core/debug/debug_actions.h"
#include "engine/input/input.h"
#include "engine/ui/screen.h"
#include "level/board/word_content.h"
#include "level/screen/game_controller.h"
#include "level/screen/menu_fit_panel.h"
#include "level/wheel/letter_content.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/transition/scene_transition_manager.h"

/// A hosted game that can be taken into any level, as a player whom nothing greets there.
class LevelTest : public CoreTest {
 protected:
  // Equals the step of HostedTest::Advance, so Advance(kFrame) runs exactly one frame.
  static constexpr double kFrame = 1.0 / 60;

  LevelTest() {
    GoHome();
    GuideInfo& seen = PlayerData::guideInfo();
    for (Stored<bool>* guide : {&seen.isHintGuideDone, &seen.isStickGuideDone, &seen.isExtraGuideDone,
                                &seen.isBonusGuideDone, &seen.isAchieveGuideDone, &seen.isGameDCGuideDone}) {
      *guide = true;
    }
    PlayerData::rateInfo().rateUsFinish = true;
    PlayerData::timeInfo().isShouldShowDailyReward = false;
  }

  void Enter(int levelIndex) {
    // Tests count levels from 0, while JumpToLevel counts from 1.
    DebugActions::JumpToLevel(levelIndex + 1);
    Reenter();
  }
  void Reenter() {
    SceneTransitionManager::ChangeScene("Game");
    // Leaves time for the change of scene, so that level() is the new one afterwards.
    Advance(4);
  }

  /// Drags across the tiles of `word`, and ends the touch in that way.
  void Swipe(std::string_view word, engine::TouchPhase end = engine::TouchPhase::Ended) {
    using namespace engine;
    for (const Vec2 tile : level().letterContent->PathOf(word)) {
      // The frame after each touch matters: isTouching has to see the first one before the next
      // tile can count as a move.
      Input::PushTouch(Input::isTouching() ? TouchPhase::Moved : TouchPhase::Began, Screen::FromWorld(tile));
      Advance(kFrame);
    }
    Input::PushTouch(end, Input::pointerPosition());
    Advance(kFrame);
  }
  void Solve() {
    for (const std::string& word : board().UnansweredWords()) Swipe(word);
  }
  void Back() {
    engine::Input::PushBack();
    Advance();
  }

  static GameController& level() { return *GameController::GetInstance(); }
  static WordContent& board() { return *level().wordContent; }
  static int coins() { return PlayerData::coinInfo().coin(); }
  static int passed() { return PlayerData::levelInfo().unlockIndex(); }
  static bool IsOpen(const std::string& dialog) {
    // Callers leave out the suffix: "LevelPass" asks for "LevelPassDialog".
    return DialogManager::instance().IsDialogShowing(dialog + "Dialog");
  }
};
