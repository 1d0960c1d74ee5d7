/*
 * Plays real levels through touches and buttons and checks what the player sees and what is saved.
 * Many tests write the state first, through PlayerData or DebugActions, and then enter the scene
 * again, because a level reads its saved board on entry. Results are read from the stored
 * progress, one group of digits for each word with "1" for an open letter, and from the level
 * unlocked. The waits are part of the checks, as several rules are about what happens during an
 * animation.
 */
#include "engine/storage/prefs.h"
#include "level/level_test.h"
#include "level/props/hint_button.h"
#include "level/screen/entry_dialogs.h"
#include "meta/tasks/quest_achieve_messager.h"

namespace {

using namespace testing;
using namespace engine;

// Indexes count from 0. The first two are named after the words on their boards, and progress
// strings list the rows in that order for POST, SPOT and STOP.
constexpr int kPostSpotStop = 3, kLieFileLife = 5, kStickLevel = 35;

TEST_F(LevelTest, GivesEachVerdictAndCountsOnlyNewWords) {
  Enter(kLieFileLife);
  int facts = 0;
  BaseFramework::EventManager::instance().RegistEvent<EventQuestAchieveMessage>(this,
                                                                                [&](auto&) { ++facts; });
  // The bonus word counts for the quests three times: as a word, as a bonus and as the second of a combo.
  const std::tuple<const char*, AnswerType, int> words[] = {
      {"LIE", AnswerType::Answer, 1},  {"LIE", AnswerType::InvalidAnswer, 0},
      {"ELF", AnswerType::Extra, 1},   {"ELF", AnswerType::InvalidExtra, 0},
      {"LIFE", AnswerType::Answer, 3}, {"FLE", AnswerType::Error, 0},
      {"FILE", AnswerType::Answer, 1}, {"FIE", AnswerType::Error, 0}};
  // The rows build on each other: a word is new only once. The extra ELF does not break the combo
  // from LIE to LIFE, but the error FLE does, so FILE counts just once.
  for (const auto& [word, verdict, counted] : words) {
    EXPECT_EQ(board().CheckAnswer(word), verdict) << word;
    EXPECT_EQ(std::exchange(facts, 0), counted) << word;
  }
  // The board is full since FILE; passing the level is one more fact for the quests and comes
  // after a delay.
  Advance(2.1);
  EXPECT_EQ(facts, 1);
  EXPECT_EQ(passed(), kLieFileLife + 1);
}

TEST_F(LevelTest, ACancelledTouchEndsTheSwipeWithoutAVerdict) {
  Enter(kPostSpotStop);
  Swipe("POST", TouchPhase::Canceled);
  // This must work straight after the cancelled touch, so no part of the first swipe may linger.
  Swipe("SPOT");
  EXPECT_THAT(board().UnansweredWords(), ElementsAre("POST", "STOP"));
  EXPECT_EQ(PlayerData::levelInfo().curLevelFailCount, 0);
}

TEST_F(LevelTest, ASavedBoardIsTrustedOnlyWhereItFits) {
  Enter(kPostSpotStop);
  // Two rows for three words drop the whole save. With the right number of rows, only the one of
  // the wrong length is reset.
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"1111", "0100"}, ""}, {{"1111", "11", "0100"}, "1111,0000,0100"}};
  for (const auto& [saved, kept] : cases) {
    PlayerData::levelInfo().SaveLevelBoxProgress(saved);
    Reenter();
    EXPECT_EQ(Prefs::GetString("LevelBoxProgress"), kept);
  }
}

TEST_F(LevelTest, ABoardThatIsFullBehindTheEntryDialogPassesWhenThatCloses) {
  DebugActions::JumpToLevel(kPostSpotStop + 1);
  // An unseen guide makes a dialog greet the player, which holds back the pass.
  PlayerData::guideInfo().isHintGuideDone = false;
  PlayerData::levelInfo().SaveLevelBoxProgress({"1111", "1111", "1111"});
  Reenter();
  EXPECT_EQ(passed(), kPostSpotStop);
  // The full board stays saved while the dialog is open, so leaving the game here would lose
  // nothing.
  EXPECT_EQ(Prefs::GetString("LevelBoxProgress"), "1111,1111,1111");

  Tap("ok");
  Advance(2);
  EXPECT_EQ(passed(), kPostSpotStop + 1);
  EXPECT_EQ(Prefs::GetString("LevelBoxProgress"), "");
  EXPECT_TRUE(IsOpen("LevelPass"));
}

TEST_F(LevelTest, AHintSpendsThePeriodsThenAnOwnedOneThenCoins) {
  Enter(kPostSpotStop);
  HintProps& hints = PlayerData::proposInfo().hint;
  // The period grants one hint at once, which goes first and leaves the owned one untouched.
  hints.AddBuffDuration(3600);
  hints.AddFreeCount(1);
  const auto tapHint = [&] {
    Tap("HintBtn");
    return std::pair(hints.freeCount(), coins());
  };
  EXPECT_EQ(tapHint(), std::pair(1, 300));
  EXPECT_EQ(tapHint(), std::pair(0, 300));
  // With both gone a hint costs 120 coins, and 60 once the price is halved.
  EXPECT_EQ(tapHint(), std::pair(0, 180));
  hints.AddCostHalveTime(30);
  EXPECT_EQ(tapHint(), std::pair(0, 120));
  // Four hints opened four letters, but the count matches just the two paid with coins.
  EXPECT_EQ(PlayerData::levelInfo().curLevelHintCount, 2);
  EXPECT_EQ(Prefs::GetString("LevelBoxProgress"), "1100,1000,1000");
}

TEST_F(LevelTest, ThePeriodGrantsAHintTwoMinutesAfterTheLastWhileItRuns) {
  HintProps& hints = PlayerData::proposInfo().hint;
  const auto isGrantedAfter = [&](double seconds) {
    // Jumps add up: each step starts from the time the last one reached.
    Calendar::Jump(TimeSpan::FromSeconds(seconds));
    hints.UpdateBuff();
    return hints.CostBuffFreeCount();
  };
  hints.AddBuffDuration(300);
  EXPECT_TRUE(isGrantedAfter(0));
  // Setting the clock back starts the two minutes again from the new time, so 119 seconds later is
  // too early and 219 is enough. Otherwise the player would wait for the clock to catch up.
  EXPECT_FALSE(isGrantedAfter(-5000));
  EXPECT_FALSE(isGrantedAfter(119));
  EXPECT_TRUE(isGrantedAfter(100));
  // Two minutes have passed, but the period of 300 seconds is over.
  EXPECT_FALSE(isGrantedAfter(5000));
}

TEST_F(LevelTest, UsesFlyingToAButtonArePaidOnceWheneverTheLevelIsLeft) {
  Enter(kPostSpotStop);
  int granted = 0;
  // The scene is left before a single frame, in mid-flight and later still. The total grows by 2
  // each time, so the uses are neither lost nor paid twice.
  for (const double seconds : {0.0, 0.5, 1.5}) {
    level().menuFitPanel->hintButton()->AddFreeCount({0, 0}, 2);
    Advance(seconds);
    Reenter();
    EXPECT_EQ(PlayerData::proposInfo().hint.freeCount(), granted += 2) << seconds;
  }
}

TEST_F(LevelTest, GrantedSticksShowTheHiddenButtonAndTheirAngelFinishesBeforeThePass) {
  DebugActions::JumpToLevel(kPostSpotStop + 1);
  // One letter is hidden in each of the last two rows, so a single stick fills the board.
  PlayerData::levelInfo().SaveLevelBoxProgress({"1111", "1011", "1110"});
  Reenter();
  EXPECT_FALSE(IsShowing("StickBtn"));
  // The button was hidden with no sticks in stock; the grant alone must bring it up, without
  // entering again.
  PlayerData::proposInfo().stick.AddFreeCount(2);
  Advance();

  Tap("StickBtn");
  // The level counts as passed as soon as the stick is used, while the dialog waits for the
  // animation: closed 2.2 seconds after the tap, open at 3.2.
  EXPECT_EQ(passed(), kPostSpotStop + 1);
  Advance(2);
  EXPECT_FALSE(IsOpen("LevelPass"));
  Advance(1);
  EXPECT_TRUE(IsOpen("LevelPass"));
  EXPECT_EQ(PlayerData::proposInfo().stick.freeCount(), 1);
}

TEST_F(LevelTest, TheThirdLoneTapBringsTheHandOnlyInTheFirstTwoStories) {
  for (const int index : {kPostSpotStop, kStickLevel}) {
    Enter(index);
    const std::string letter = board().UnansweredWords().front().substr(0, 1);
    // A swipe over one tile touches and lets go on the same letter, which is a lone tap.
    for (int tap = 0; tap < 3; ++tap) Swipe(letter);
    Advance(1.5);
    EXPECT_EQ(level().object().Find("FitPanel/Area/BottomPanel/Glass/Hand")->activeSelf(),
              index == kPostSpotStop);
  }
}

TEST_F(LevelTest, TheBannerComesWithTheThirteenthLevelAndNeverOnceAdsAreRemoved) {
  const auto hasBanner = [this](int index) {
    Enter(index);
    return level().menuFitPanel->isBannerShow();
  };
  // Index 11 is the twelfth level and 12 the thirteenth.
  EXPECT_FALSE(hasBanner(11));
  EXPECT_TRUE(hasBanner(12));
  PlayerData::adInfo().set_isRemoveAds(true);
  // The level is entered anew here, so this checks the banner on entry, not its removal from a
  // level already open.
  EXPECT_FALSE(hasBanner(12));
}

TEST_F(LevelTest, AMilestoneStoryOwesTheRemovalOfferUntilItHasShown) {
  DebugActions::JumpToLevel(LevelUtil::GetTotalLevelCount(8, 5) + 1);
  // Asked twice because the check itself must not settle the debt; only clearing the flag does.
  EXPECT_TRUE(EntryDialogs::CheckRemoveAds());
  EXPECT_TRUE(EntryDialogs::CheckRemoveAds());
  PlayerData::adInfo().shouldRemoveAdsShowAfterStoryTen = false;
  EXPECT_FALSE(EntryDialogs::CheckRemoveAds());
}

}  // namespace
