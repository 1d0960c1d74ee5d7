/*
 * Tests when an offer is due, on sale, blocked or given a last chance, by setting PlayerData,
 * moving the clock and asking the manager. OnShow opens an offer's sale window, and later answers
 * depend on that moment, even after a relaunch.
 */
#include "meta/shop/store_test.h"

namespace {

using namespace QRN2::IAP;
using engine::TimeSpan;
using OffersTest = StoreTest;

// Level 20 unlocks even with 500 coins in hand. Below it a shortage can do so, at 40 coins but not
// at 51, and level 15 qualifies where 12 does not.
TEST_F(OffersTest, TheStartOfferComesByLevelOrByAShortageOfCoins) {
  offer(kStart).unlock = {.level = 20, .coin = 50};
  for (const auto& [level, owned, unlocked] :
       {std::tuple{15, 40, true}, {12, 40, false}, {15, 51, false}, {20, 500, true}}) {
    PlayerData::levelInfo().unlockIndex = level - 1;
    PlayerData::coinInfo().coin = owned;
    EXPECT_EQ(offer(kStart).IsUnLock(), unlocked) << level << " " << owned;
  }
}

TEST_F(OffersTest, TheBoostAndTheAidKeepEachOtherAway) {
  LevelInfo& levels = PlayerData::levelInfo();
  levels.lastLevelHintCount = 2;
  EXPECT_FALSE(offer(kBoost).ShouldShowInGame());
  levels.lastLevelStickCount = 1;
  EXPECT_TRUE(offer(kBoost).ShouldShowInGame());

  offer(kAid).OnShow();
  EXPECT_FALSE(offer(kBoost).ShouldShowInGame());
  PassHours(3);
  levels.lastLevelHintCount = 0;
  EXPECT_TRUE(offer(kBoost).ShouldShowInGame()) << "once due, it stays so";
  offer(kBoost).OnShow();
  EXPECT_TRUE(offer(kAid).IsMutexed());
  props().hint.AddBuffDuration(60);
  EXPECT_TRUE(offer(kBoost).IsMutexed());
}

// The sale runs for a day and the next is due after a week: 23 hours is inside, 25 is past, 169 is
// one hour beyond seven days. A clock set back by an hour gives neither.
TEST_F(OffersTest, TheWindowTheCoolDownAndTheCountOutlastARestart) {
  offer(kStart).OnShow();
  for (const auto& [hours, onSale, due] :
       {std::tuple{-1, false, false}, {23, true, false}, {25, false, false}, {169, false, true}}) {
    Start(TimeSpan::FromHours(hours));
    offer(kStart).unlock = {};
    EXPECT_EQ(manager().HasIAPOfferContinue(), onSale) << hours;
    EXPECT_EQ(offer(kStart).ShouldShowInGame(), due) << hours;
  }
  offer(kStart).OnShow();
  PassHours(1000);
  EXPECT_FALSE(offer(kStart).ShouldShowInGame());
  manager().ForcePushOffer(kStart);
  EXPECT_TRUE(offer(kStart).ShouldShowInGame());
}

TEST_F(OffersTest, OneGeneralOfferIsShownInADayTheDearestOrIfForcedTheCheapest) {
  offer("offer_usd_7_99").unlock = offer("offer_usd_14_99").unlock = {};
  EXPECT_EQ(manager().GetIAPOfferShouldShowInGameByOrder(), &offer("offer_usd_14_99"));
  // The forced id is not the one shown: the cheapest unlocked offer is, and showing it uses up the
  // force.
  manager().ForcePushOffer("offer_usd_34_99");
  Open("Offer");
  EXPECT_TRUE(offer("offer_usd_7_99").IsContinueShow());
  EXPECT_FALSE(manager().HasForcePushOffer());

  // A force does not lift the daily limit; it waits until 24 hours have passed.
  manager().ForcePushOffer("offer_usd_3_99");
  EXPECT_FALSE(manager().IsIAPOfferShouldShowInGame());
  PassHours(24);
  EXPECT_TRUE(manager().IsIAPOfferShouldShowInGame());
  Advance(2);
  EXPECT_FALSE(IsShowing("OfferDialog"));
}

TEST_F(OffersTest, OnlyAnOfferThatRanOutWhileThePlayerWasAwayGetsALastChance) {
  EXPECT_FALSE(manager().IsIAPOfferLastChanceShouldShow());
  // The boost runs out during play and the start offer is bought, which leaves two to end during
  // the absence. The cheaper one gets the chance, and the other gets none later.
  for (const char* id : {kBoost, kStart, "offer_usd_3_99", "offer_usd_7_99"}) offer(id).OnShow();
  offer(kStart).OnBuy();
  PassHours(3);
  Advance(6);

  Start(TimeSpan::FromHours(30));
  EXPECT_EQ(manager().GetIAPOfferLastChanceInGame(), &offer("offer_usd_3_99"));
  Advance(6);
  Start(TimeSpan::FromHours(31));
  EXPECT_FALSE(manager().IsIAPOfferLastChanceShouldShow());
}

}  // namespace
