/*
 * Runs purchases against the test store and checks what reaches the balance, the shop's list and
 * the event log. BuyProduct starts a purchase, a tap on the store's sheet answers it, and the
 * goods follow with or without an open dialog. While the store is set to stall, the purchase stays
 * pending and blocks the next.
 */
#include "engine/storage/files.h"
#include "engine/ui/list_view.h"
#include "meta/shop/store_test.h"
#include "meta/store/iap_listener.h"

namespace {

using namespace testing;
using namespace QRN2::IAP;
using engine::TimeSpan;
using host::StandIn;
using Fault = host::Fault::Kind;
using PurchaseTest = StoreTest;

std::vector<std::string> ShopIds() {
  std::vector<std::string> ids;
  for (const IAPBean* bean : IAPManager::instance().GetShopBeans()) ids.push_back(bean->productId);
  return ids;
}

// The offers are shown in a scrambled order, so the expected one must come from the list's own
// sorting. The aid was not shown and therefore has no row.
TEST_F(PurchaseTest, TheShopListsTheBoostThenTheKindsFromTheHighestEachFromItsCheapest) {
  for (const char* id : {"offer_usd_7_99", "offer_usd_3_99", kBoost, kStart}) offer(id).OnShow();
  EXPECT_THAT(ShopIds(), ElementsAre(kBoost, kStart, "offer_usd_3_99", "offer_usd_7_99", "bundle_usd_5_99",
                                     "bundle_usd_12_99", "bundle_usd_24_99", "bundle_usd_49_99",
                                     "remove_ads_usd_2_99", "coin_usd_0_99", "coin_usd_2_99", "coin_usd_4_99",
                                     "coin_usd_9_99", "coin_usd_19_99", "coin_usd_49_99"));
}

TEST_F(PurchaseTest, WithoutAScreenTheGoodsAreCreditedAtOnceAndTheFirstPaymentIsReportedOnce) {
  offer(kStart).OnShow();
  Purchase("bundle_usd_5_99");
  // A new game has 300 coins, and the bundle adds 1000.
  EXPECT_EQ(coins(), 1300);
  EXPECT_EQ(props().hint.freeCount(), 3);
  EXPECT_EQ(props().stick.freeCount(), 1);
  EXPECT_THAT(ShopIds(), Not(Contains("remove_ads_usd_2_99")));

  Purchase(kAid);
  EXPECT_TRUE(props().hint.IsCostHalve() && props().stick.IsCostHalve());
  EXPECT_FALSE(props().hint.IsInBuff());
  // 5.99 for the bundle and 2.99 for the aid.
  EXPECT_FLOAT_EQ(PlayerData::coinInfo().userPay(), 8.98f);
  EXPECT_THAT(Events(), IsSupersetOf({"act_buy start_buy=super_bundle", "act_buy gems_state=300",
                                      "act_buy sale_state=starter_pack",
                                      "act_buy finish_buy=success_super_bundle", "act_buy usd_buy=599"}));
  // Two payments were made, and the report of the first must not repeat.
  EXPECT_THAT(Events(), Contains("act_user_marketing user_iap=null").Times(1));
}

TEST_F(PurchaseTest, AFailedBundleForcesItsOfferOnlyOnAPlayerWhoNeverPaid) {
  Purchase("bundle_usd_12_99", "cancel");
  EXPECT_TRUE(offer("offer_usd_7_99").isShouldForcePush);
  EXPECT_EQ(coins(), 300);
  EXPECT_THAT(Events(), Contains("act_buy finish_buy=fail_UserCancelled"));

  // Cleared so that the second cancellation, now by a player who has paid, would have to set the
  // force itself.
  manager().ClearForcePush();
  Purchase("coin_usd_0_99");
  Purchase("bundle_usd_12_99", "cancel");
  EXPECT_FALSE(manager().HasForcePushOffer());
}

TEST_F(PurchaseTest, OnePurchaseRunsAtATimeAndALateAnswerFindsItsScreenGone) {
  Open("Shop");
  Tap("bundle_usd_5_99");
  SetFault(StandIn::Store, Fault::Stall);
  Answer("buy");
  EXPECT_FALSE(manager().BuyProduct("coin_usd_0_99"));
  Advance(5);
  Tap("close");
  ASSERT_FALSE(IsShowing("ShopDialog"));

  SetFault(StandIn::Store, Fault::None);
  Advance(3);
  // The bundle's 1000 coins arrive although the dialog that asked has closed, and the next
  // purchase is accepted again.
  EXPECT_EQ(coins(), 1300);
  EXPECT_TRUE(manager().BuyProduct("coin_usd_0_99"));
}

TEST_F(PurchaseTest, TheGoodsAreThoseOfTheOfferBoughtThoughItsRowThenShowsAnother) {
  offer("offer_usd_3_99").OnShow();
  offer("offer_usd_7_99").OnShow();
  Open("Shop");
  Tap("offer_usd_3_99");
  Answer("buy");
  Advance(3);
  // The 1400 coins added belong to the 3.99 offer. Its row has meanwhile passed to the 7.99 one,
  // which must not decide the goods.
  EXPECT_EQ(coins(), 1700);
  EXPECT_EQ(props().hint.freeCount(), 4);
  EXPECT_THAT(ShopIds(), AllOf(Contains("offer_usd_7_99"), Not(Contains("offer_usd_3_99"))));
}

TEST_F(PurchaseTest, AnOfferThatRunsOutLeavesTheOpenShopEvenWhileScrolledAway) {
  offer(kBoost).OnShow();
  offer(kStart).OnShow();
  Open("Shop");
  auto& list = *engine::Object::FindActive("List")->GetComponent<engine::ListView>();
  const int listed = list.count();
  PassHours(3);
  Advance();
  EXPECT_EQ(list.count(), listed - 1);

  // Scrolls the start offer's row out of view before its day ends. No frame runs until the list is
  // back at the top, so the row expires unseen and must still go.
  list.MoveTo(list.count());
  PassHours(24);
  list.MoveTo(0);
  Advance();
  EXPECT_EQ(list.count(), listed - 2);
  EXPECT_FALSE(IsShowing(kStart));
}

TEST_F(PurchaseTest, RestoreAlwaysAnswersAndIsNoPayment) {
  Purchase("remove_ads_usd_2_99");
  // Cleared by hand so that a restore has to set it; the check in the loop shows that the failed
  // one does not.
  PlayerData::adInfo().set_isRemoveAds(false);
  std::vector<bool> answers;
  for (const Fault fault : {Fault::Fail, Fault::None}) {
    EXPECT_FALSE(PlayerData::adInfo().isRemoveAds());
    SetFault(StandIn::Store, fault);
    manager().RestorePurchases({this, [&](bool success) { answers.push_back(success); }});
    Advance();
  }
  EXPECT_THAT(answers, ElementsAre(false, true));
  EXPECT_TRUE(PlayerData::adInfo().isRemoveAds());
  EXPECT_FLOAT_EQ(PlayerData::coinInfo().userPay(), 2.99f);
}

TEST_F(PurchaseTest, ABrokenCatalogueSellsNothingAndItsShopCanBeClosed) {
  for (const char* text :
       {"", "[", R"({"coin": 3})", R"({"spin": {"type": 9}})",
        R"({"coin": [{"productId": "a"}, {"productId": "a"}]})", R"({"coin": [{"productId": "a"}]})", "{}"}) {
    SCOPED_TRACE(text);
    // A new launch per text keeps one catalogue from answering for the next. The shop opened after
    // the loop uses the last, an empty object.
    Launch();
    manager().ParseShopData(std::make_shared<engine::TextAsset>("iap", text));
    Advance();
    EXPECT_FALSE(manager().BuyProduct("a"));
    EXPECT_FALSE(manager().IsIAPOfferShouldShowInGame());
  }
  Open("Shop");
  EXPECT_TRUE(IsShowing("Empty"));
  Tap("close");
  EXPECT_FALSE(IsShowing("ShopDialog"));
}

}  // namespace
