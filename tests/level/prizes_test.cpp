/*
 * Plays the dialogs that hand out prizes to their end, with ads that work, fail or are refused,
 * and checks that each prize is paid exactly as earned. Pass brings up the dialog after a level,
 * SpinFor forces a certain prize on the reel, and WatchVideo sits through an ad. Coins are
 * compared with the 300 a new player starts with.
 */
#include "core/rewards/reward_bean_util.h"
#include "engine/base/random.h"
#include "engine/storage/prefs.h"
#include "level/level_test.h"

namespace {

using namespace testing;
using namespace engine;
using host::StandIn;
using Fault = host::Fault::Kind;

constexpr int kLevelWithReel = 6, kLevelWithInterstitial = 13;

/// The two dialogs that give prizes and show ads.
class PrizesTest : public LevelTest {
 protected:
  void Pass(int levelIndex) {
    Enter(levelIndex);
    Solve();
    Advance(4);
  }

  /// Opens the lucky spin with a seed that draws that kind of prize, and stops the reel.
  RewardPtr SpinFor(RewardType type) {
    DialogManager::instance().Load("GameLuckySpin", {});
    Advance();
    // The search has no end of its own: a type that is not drawn under any seed would hang the
    // test.
    for (int seed = 0;; ++seed) {
      Random::Seed(seed);
      const RewardPtr prize = RewardBeanUtil::GameRandomReward(true);
      if (prize->type() != type) continue;
      // The same seed again makes the dialog repeat the draw just tried. This holds only while the
      // dialog, once opened, draws its prize before it takes any other random number.
      Random::Seed(seed);
      DialogManager::instance().Open("GameLuckySpin");
      Advance(1);
      Tap("stop");
      Advance(3.2);
      return prize;
    }
  }

  void WatchVideo(std::string_view button) {
    Tap(button);
    // The ad needs this long before its close button can be tapped.
    Advance(6);
    Tap("adClose");
    Advance(5);
  }
};

TEST_F(PrizesTest, AnAdThatDoesNotShowLeavesTheWayOnOpen) {
  for (const Fault fault : {Fault::Refuse, Fault::Fail}) {
    for (const int index : {kLevelWithReel, kLevelWithInterstitial}) {
      // Ads work while the level is passed; the fault starts only once the dialog is open.
      SetFault(StandIn::Ads, Fault::None);
      Pass(index);
      SetFault(StandIn::Ads, fault);
      if (index == kLevelWithReel) Tap("video");
      Advance(1);
      Tap("continue");
      Advance(5);
      EXPECT_TRUE(GameController::IsPlaying()) << index;
      EXPECT_EQ(coins(), 300);
    }
  }
}

TEST_F(PrizesTest, TheSectionsCoinsSurviveAKillInTheDialog) {
  Pass(1);
  // Starts the game anew without a tap in the dialog, so the 24 coins above 300 must have been
  // saved before it closed.
  Launch();
  EXPECT_EQ(coins(), 324);
}

TEST_F(PrizesTest, SpunCoinsAreMultipliedByAVideoAndKeptWithoutOne) {
  Enter(kLevelWithReel);
  const RewardPtr multiplied = SpinFor(RewardType::Coin);
  WatchVideo("video");
  EXPECT_FALSE(IsOpen("GameLuckySpin"));
  const int before = coins();
  EXPECT_EQ(before, 300 + multiplied->value() * multiplied->rate());

  const RewardPtr plain = SpinFor(RewardType::Coin);
  SetFault(StandIn::Ads, Fault::Refuse);
  Tap("video");
  Advance(1);
  Back();
  // The first step back does not yet leave the dialog for good; the second does.
  Back();
  Advance(3);
  EXPECT_FALSE(IsOpen("GameLuckySpin"));
  EXPECT_EQ(coins(), before + plain->value());
  // Nothing may stay behind to be paid a second time later.
  EXPECT_EQ(PlayerData::coinInfo().cachedCoin(), 0);
}

TEST_F(PrizesTest, ASpunHintIsUsedAfterItsVideoAndOnlyThen) {
  Enter(kLevelWithReel);
  SpinFor(RewardType::HintVideo);
  WatchVideo("claim");
  // The hint is used at once: one letter of the first word is open.
  EXPECT_EQ(Prefs::GetString("LevelBoxProgress"), "100,0000,0000,0000");

  SpinFor(RewardType::HintVideo);
  SetFault(StandIn::Ads, Fault::Refuse);
  Tap("claim");
  Advance(1);
  EXPECT_FALSE(IsOpen("GameLuckySpin"));
  EXPECT_EQ(Prefs::GetString("LevelBoxProgress"), "100,0000,0000,0000");
  // The refused video must not leave a hint in the player's stock either.
  EXPECT_EQ(PlayerData::proposInfo().hint.freeCount(), 0);
}

TEST_F(PrizesTest, TheSpunPackIsPaidOnceItIsBought) {
  Enter(kLevelWithReel);
  SpinFor(RewardType::Recharge);
  // The order matters: the second round checks that cancelling paid nothing, and its tap on
  // "buyPack" needs the dialog to be still open. Buying then adds 480.
  for (const char* choice : {"cancel", "buy"}) {
    EXPECT_EQ(coins(), 300);
    Tap("buyPack");
    Advance(1);
    Tap(choice);
    Advance(3);
  }
  EXPECT_FALSE(IsOpen("GameLuckySpin"));
  EXPECT_EQ(coins(), 780);
}

}  // namespace
