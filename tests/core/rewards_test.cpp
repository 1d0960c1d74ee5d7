/*
 * Follows rewards from grant to balance and checks that each is paid exactly once, whatever
 * interrupts it. Coins can fly to the coin panel or wait in a cache until they are claimed, and a
 * scene change or restart may come in between. The tests start from a balance of 300 and read it
 * again after each interruption.
 */
#include "core/coins/coin_panel_manager.h"
#include "core_test.h"
#include "engine/text/text.h"

namespace {

using namespace testing;
using namespace engine;

class RewardsTest : public CoreTest {
 protected:
  static int Coins() { return PlayerData::coinInfo().coin(); }
  static CoinPanelManager& Bar() { return CoinPanelManager::instance(); }
  void ChangeScene() {
    Scenes::Get().LoadAsync("Loading");
    Advance();
  }
};

TEST_F(RewardsTest, FlightsAreCreditedAsTheyLandEvenAcrossASceneChange) {
  GoHome();
  std::string landings;
  Bar().AddCoin(50, {0, 0}, "first", {this, [&] { landings += std::to_string(Coins()) + " "; }});
  Advance(0.2);
  // AddCoinFromCache draws on coins that were cached before, so the 7 are put there first.
  PlayerData::coinInfo().CacheCoin(7);
  Bar().AddCoinFromCache(7, {1, 1}, "second", {this, [&] { landings += std::to_string(Coins()); }});
  ChangeScene();
  // Both amounts are in flight, so the scene change pays neither. Cached coins that nobody has
  // claimed would be paid by it.
  EXPECT_EQ(Coins(), 300);
  Advance(3);
  EXPECT_EQ(landings, "350 357");
  EXPECT_THAT(Events(), IsSupersetOf({"act_gems_earn first=50", "act_gems_earn second=7"}));
  EXPECT_EQ(Bar().object().GetComponentInChildren<Text>()->text(), "357");
  Launch();
  EXPECT_EQ(Coins(), 357);
}

TEST_F(RewardsTest, AKillAtAnyMomentOfAFlightPaysOnce) {
  int expected = 300;
  for (const double seconds : {0.0, 0.8, 1.5, 1.55, 2.0}) {
    GoHome();
    Bar().AddCoin(10, {0, 0}, "iap");
    Advance(seconds);
    Launch();
    // The balance carries over from round to round: 310 after the first kill, 350 after the fifth.
    // EXPECT_EQ evaluates its arguments once, so `expected` grows by 10 a round.
    EXPECT_EQ(Coins(), expected += 10) << seconds;
  }
}

// GoHome is not called, so no bar is there to fly to. The callback has run by the time AddCoin
// returns, without any Advance.
TEST_F(RewardsTest, WithoutABarTheRewardIsPaidAtOnce) {
  bool finished = false;
  Bar().AddCoin(25, {0, 0}, "iap", {this, [&] { finished = true; }});
  EXPECT_TRUE(finished);
  EXPECT_EQ(Coins(), 325);
}

TEST_F(RewardsTest, WhatASceneChangeHasPaidIsNotPaidAgainByItsClaimOrLanding) {
  GoHome();
  StickProps& stick = PlayerData::proposInfo().stick;
  const PendingReward flying = stick.freeCache.Grant(2);
  stick.CacheCostHalveTime(30);
  PlayerData::coinInfo().CacheCoin(40);
  EXPECT_EQ(stick.freeCount(), 0);
  ChangeScene();
  EXPECT_EQ(Coins(), 340);

  // All three were paid by the scene change. Paying them again would give 380 coins, 4 free uses
  // and 60 minutes.
  flying.Land();
  stick.costHalveCache.Take(30).Land();
  Bar().AddCoinFromCache(40, {0, 0}, "reward_daily");
  Advance(2);
  EXPECT_EQ(Coins(), 340);
  EXPECT_EQ(stick.freeCount(), 2);
  // The tolerance covers the two seconds, about 0.03 minutes, that have run off meanwhile.
  EXPECT_NEAR(stick.GetCostHavleTime().totalMinutes(), 30, 0.1);
}

TEST_F(RewardsTest, SpendingNeedsTheWholePrice) {
  EXPECT_FALSE(PlayerData::coinInfo().CostCoins(301, "cost_hint"));
  EXPECT_TRUE(PlayerData::coinInfo().CostCoins(300, "cost_hint"));
  EXPECT_EQ(Coins(), 0);
  // The refused purchase must leave no event either.
  EXPECT_THAT(Events(), ElementsAre("act_gems_cost cost_hint=300"));
}

}  // namespace
