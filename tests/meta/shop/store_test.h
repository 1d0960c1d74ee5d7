#pragma once

#include "core/core_test.h"
#include "meta/store/iap_manager.h"
#include "ui/dialogs/dialog_manager.h"

/// A game on its home screen, with the shipped catalogue and the test store.
class StoreTest : public CoreTest {
 protected:
  using IAPManager = QRN2::IAP::IAPManager;

  StoreTest() { Start(); }

  void Start(engine::TimeSpan later = {}) {
    Launch(later);
    GoHome();
  }

  static IAPManager& manager() { return IAPManager::instance(); }
  static QRN2::IAP::IAPOfferBean& offer(std::string_view id) { return *manager().GetIAPOfferBean(id); }
  static int coins() { return PlayerData::coinInfo().coin(); }
  static PropsInfo& props() { return PlayerData::proposInfo(); }
  static void PassHours(double hours) { engine::Calendar::Jump(engine::TimeSpan::FromHours(hours)); }

  void Open(std::string_view dialog) {
    DialogManager::instance().Open(dialog);
    Advance(1);
  }

  /// Presses that button of the store's sheet, once it is in.
  void Answer(std::string_view button) {
    Advance(0.5);
    Tap(button);
  }

  void Purchase(std::string_view productId, std::string_view answer = "buy") {
    ASSERT_TRUE(manager().BuyProduct(productId));
    Answer(answer);
  }

  static constexpr char kStart[] = "start_usd_1_99", kAid[] = "aid_usd_2_99", kBoost[] = "boost_usd_2_99";
};
