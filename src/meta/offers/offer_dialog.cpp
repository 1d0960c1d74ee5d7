/*
 * Runs the offer popup from choosing the offer to granting the purchase. SetShowMode has to be
 * called before the dialog wakes, because Awake uses the mode to pick either a due offer or an
 * expired one. Awake then fills the views, starts the countdown and registers for purchase
 * results; these come back through OnPurchaseSuccess and OnPurchaseFailed until OnDisable ends the
 * registration. The methods share _offer, which stays null when the manager has nothing to
 * present.
 */
#include "meta/offers/offer_dialog.h"

#include "core/const/analytics.h"
#include "core/levels/level_util.h"
#include "core/records/player_data.h"
#include "engine/bridge/object.h"
#include "engine/rig/rig_graphic.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "meta/offers/offer_views.h"
#include "meta/store/checkout.h"
#include "meta/store/goods_view.h"
#include "meta/store/iap_listener.h"
#include "meta/store/iap_manager.h"
#include "services/analytics/analytics_util.h"
#include "services/crash/firebase_crashlytics_util.h"
#include "ui/messages/waiting_mask.h"

using namespace Const::Analytics;
using namespace QRN2::IAP;
using AnalyticsUtil::LogEvent;

// The mode is static and is not put back after use, so it holds for later dialogs until the next
// call.
void OfferDialog::SetShowMode(Mode mode) {
  _mode = mode;
  GameSDK::Firebase::FirebaseCrashlyticsUtil::SetValue("OfferDialog_Mode",
                                                       mode == Mode::LastChance ? "lastchance" : "normal");
}

void OfferDialog::Awake() {
  BaseDialog::Awake();
  _mode == Mode::LastChance ? LastChanceOffer() : PushOffer();
  // Without an offer nothing is filled or registered, and OnBuyClick and OnDisable check for null
  // in turn.
  if (!_offer) return;

  FillViews();
  StartRoutine(CountDown());
  IAPListener::instance().AddIapFrom({_offer->productId,
                                      IapFromInfo::kFrom,
                                      {this, &OfferDialog::OnPurchaseSuccess},
                                      {this, &OfferDialog::OnPurchaseFailed}});
  LogEvent(DLG_SALE_OFFER::NAME, COMMON::SHOW, _offer->analyName());
  LogEvent(DLG_SALE_OFFER::NAME, COMMON::GEMS_STATE, PlayerData::coinInfo().coin());
  LogEvent(DLG_SALE_OFFER::NAME, COMMON::LEVEL_STATE, LevelUtil::AanlyticsLevelName());
  playCloseAnimation = true;
}

void OfferDialog::PushOffer() {
  IAPManager& manager = IAPManager::instance();
  // A forced push takes the cheapest offer that is due, otherwise the display order decides. The
  // choice must be made before the force flags are cleared below.
  _offer = manager.HasForcePushOffer() ? manager.GetIAPOfferShouldShowInGameByPrice(/*cheapest=*/true)
                                       : manager.GetIAPOfferShouldShowInGameByOrder();
  manager.ClearForcePush();
  // Starts the sale. It has to happen before CountDown runs, which measures the time left from
  // this showing.
  if (_offer) _offer->OnShow();
  LogEvent(DLG_SALE_OFFER::NAME, DLG_SALE_OFFER::SHOW_TIME, COMMON::START);
}

// OnShow is not called here, so an expired offer keeps its old showing time and count and its sale
// does not start again.
void OfferDialog::LastChanceOffer() {
  _offer = IAPManager::instance().GetIAPOfferLastChanceInGame();
  lastChancePanel->SetActive(true);
  countdown->object().SetActive(false);
  // A time scale of 0 freezes the clock in the picture, to match a sale that is over.
  if (_offer && _offer->type == IAPBean::Type::AidOffer) clockAnimation->player().set_timeScale(0);
  LogEvent(DLG_SALE_OFFER::NAME, DLG_SALE_OFFER::SHOW_TIME, "end");
}

void OfferDialog::FillViews() {
  titleImage->set_sprite(VariantOf(*_offer, titleSprites));
  titleText->SetText(_offer->name);
  GoodsView& panel = *VariantOf(*_offer, offerPanels);
  // Only the offer's own panel is switched on, and no other is switched off here.
  panel.object().SetActive(true);
  panel.Show(*_offer);
  priceText->SetText(Checkout::PriceText(_offer->price));
  originPriceText->SetText(Checkout::PriceText(_offer->originPrice));
  valueBadge->Show(*_offer);
}

// A last chance has no time left from the start; it stays because a dialog that is opening cannot be closed.
engine::Routine OfferDialog::CountDown() {
  while (countdown->Write(*_offer)) co_await engine::Seconds(1);
  // Also reached when the countdown text cannot be formatted, since Write returns false then too.
  Close();
}

void OfferDialog::OnBuyClick() {
  if (!_offer) return;
  LogEvent(DLG_SALE_OFFER::NAME, DLG_SALE_OFFER::CLICK_BTN_BUY, _offer->analyName());
  Checkout::Buy(_offer, *waitingMask);
}

bool OfferDialog::IsSelling(const IAPBean& bean) const { return isActiveAndEnabled() && bean.Equals(_offer); }

bool OfferDialog::OnPurchaseSuccess(const IAPBean& bean) {
  // True only when the goods were granted here. The mask is hidden before the product is compared,
  // so it does not stay up when the result belongs to another product or the dialog is no longer
  // active.
  playCloseAnimation = false;
  waitingMask->Hide();
  if (!IsSelling(bean)) return false;
  const engine::Vec2 start = offerPanels.front()->object().position();
  Checkout::Grant(bean, {start, start, start});
  Close();
  return true;
}

bool OfferDialog::OnPurchaseFailed(const IAPBean& bean, const PurchaseFailureReason&) {
  waitingMask->Hide();
  return IsSelling(bean);
}

void OfferDialog::OnDisable() {
  if (_offer) {
    // Ends the registration made in Awake, whose callbacks are bound to this dialog. It is made
    // only with an offer, hence the check.
    IAPListener::instance().RemoveIapFrom(_offer->productId);
    LogEvent(DLG_SALE_OFFER::NAME, COMMON::CLOSE, _offer->analyName());
  }
  BaseDialog::OnDisable();
}

void OfferDialog::Describe(engine::Fields& fields) {
  BaseDialog::Describe(fields);
  fields("titleImage", titleImage)("titleSprites", titleSprites)("titleText", titleText)("offerPanels",
                                                                                         offerPanels);
  fields("priceText", priceText)("originPriceText", originPriceText)("valueBadge", valueBadge);
  fields("lastChancePanel", lastChancePanel)("countdown", countdown)("clockAnimation", clockAnimation);
  fields("waitingMask", waitingMask).Action("OnBuyClick", this, &OfferDialog::OnBuyClick);
}
