/*
 * Shows the price of removing ads and swaps to a thank-you once that is bought. From OnEnable to
 * OnDisable the dialog's handlers are registered under the product's id; BuyProduct starts the
 * purchase, and BuySuccess or BuyFail ends it.
 */
#include "meta/shop/remove_ads_dialog.h"

#include "core/const/analytics.h"
#include "core/records/player_data.h"
#include "engine/text/text.h"
#include "engine/time/calendar.h"
#include "meta/store/checkout.h"
#include "meta/store/iap_listener.h"
#include "meta/store/iap_manager.h"
#include "services/analytics/analytics_util.h"
#include "ui/messages/waiting_mask.h"

namespace QRN2::Shop {

using namespace Const::Analytics;
using namespace QRN2::IAP;
using AnalyticsUtil::LogEvent;

void RemoveAdsDialog::OnEnable() {
  BaseDialog::OnEnable();
  LogEvent(DLG_REMOVE_ADS::NAME, COMMON::SHOW);
  _bean = IAPManager::instance().removeAdsBean();
  // GetIapFrom reads the product, so without one there is neither a price nor a registration. The
  // showing is still counted below.
  if (_bean) {
    priceText->SetText(Checkout::PriceText(_bean->price));
    IAPListener::instance().AddIapFrom(GetIapFrom());
  }
  PlayerData::adInfo().removeAdsDialogShowCount += 1;
  PlayerData::adInfo().removeAdsDialogShowTime = engine::Calendar::Now();
  playCloseAnimation = true;
}

IapFromInfo RemoveAdsDialog::GetIapFrom() {
  return {_bean->productId,
          IapFromInfo::kFrom,
          {this, &RemoveAdsDialog::BuySuccess},
          {this, &RemoveAdsDialog::BuyFail}};
}

void RemoveAdsDialog::BuyProduct() {
  LogEvent(DLG_REMOVE_ADS::NAME, COMMON::CLICK_BTN_YES);
  Checkout::Buy(_bean, *waitingMask);
}

bool RemoveAdsDialog::BuySuccess(const IAPBean&) {
  _hasBought = true;
  waitingMask->Hide();
  offerPaper->SetActive(false);
  thanksPaper->SetActive(true);
  buyButton->SetActive(false);
  // Closing after a purchase skips the animation; OnEnable turns it on again.
  playCloseAnimation = false;
  return true;
}

bool RemoveAdsDialog::BuyFail(const IAPBean&, const PurchaseFailureReason&) {
  // The offer and its button stay as they were, so the player can try again.
  waitingMask->Hide();
  return true;
}

void RemoveAdsDialog::OnDisable() {
  // The registered handlers point at this dialog, so they are withdrawn when it is disabled.
  if (_bean) IAPListener::instance().RemoveIapFrom(_bean->productId);
  // Leaving without a purchase counts as a no, whichever way the dialog was left.
  if (!_hasBought) LogEvent(DLG_REMOVE_ADS::NAME, COMMON::CLICK_BTN_NO);
  BaseDialog::OnDisable();
}

void RemoveAdsDialog::Describe(engine::Fields& fields) {
  BaseDialog::Describe(fields);
  fields("offerPaper", offerPaper)("thanksPaper", thanksPaper)("buyButton", buyButton);
  fields("priceText", priceText)("waitingMask", waitingMask);
  fields.Action("BuyProduct", this, &RemoveAdsDialog::BuyProduct);
}

}  // namespace QRN2::Shop
