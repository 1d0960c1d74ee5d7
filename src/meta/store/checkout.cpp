/*
 * Starts purchases and hands over what was bought, for the screens that sell. Once Buy has started
 * a purchase the mask stays up, and the screen's own purchase handlers must hide it; Grant then
 * delivers the goods.
 */
#include "meta/store/checkout.h"

#include "core/coins/coin_panel_manager.h"
#include "core/const/analytics.h"
#include "core/const/screens.h"
#include "core/const/text_key.h"
#include "core/records/player_data.h"
#include "framework/text/localization.h"
#include "level/props/props_button.h"
#include "meta/store/iap_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/messages/waiting_mask.h"

namespace QRN2::IAP::Checkout {
namespace {

using namespace Const::Analytics;

constexpr int kMinutesPerHour = 60;

void GrantProps(AbsProps& props, int count, engine::Vec2 start, const char* reason) {
  // Without a button to fly to, the props are credited directly.
  PropsButton* button = PropsButton::Of(props);
  button ? button->AddFreeCount(start, count, reason) : props.AddFreeCount(count, reason);
}

}  // namespace

std::string PriceText(float price) { return BaseFramework::Localize(Const::TextKey::DLG_SHOP_PRICE, price); }

void Buy(const IAPBean* bean, WaitingMask& waitingMask) {
  // Shown before the purchase starts, so that a result arriving during the call could still hide
  // it.
  waitingMask.Show();
  if (IAPManager::instance().BuyProduct(bean)) return;
  waitingMask.Hide();
  DialogManager::instance().Open(Const::Dialog::NET_ERROR);
}

void Grant(const IAPBean& bean, const FlyStarts& from) {
  PropsInfo& props = PlayerData::proposInfo();
  if (bean.coin > 0) CoinPanelManager::instance().AddCoin(bean.coin, from.coin, ACT_GEMS_EARN::IAP);
  GrantProps(props.hint, bean.hintFreeCount, from.hint, ACT_PROPS_EARN::IAP_HINT);
  GrantProps(props.stick, bean.stickFreeCount, from.stick, ACT_PROPS_EARN::IAP_STICK);
  // An aid offer with half-price hours gives a hint buff of fixed length instead; other products
  // go on to the half prices.
  if (bean.type != IAPBean::Type::AidOffer) return GrantHalfPrice(bean);
  if (bean.propsCostHalveHour > 0) props.hint.AddBuffDuration(Const::Value::HINT_BUFF_DURATION);
}

void GrantHalfPrice(const IAPBean& bean) {
  if (bean.propsCostHalveHour <= 0) return;
  // Hours become minutes: 2 hours add 120 for hints and 120 for sticks.
  PlayerData::proposInfo().hint.AddCostHalveTime(bean.propsCostHalveHour * kMinutesPerHour);
  PlayerData::proposInfo().stick.AddCostHalveTime(bean.propsCostHalveHour * kMinutesPerHour);
}

}  // namespace QRN2::IAP::Checkout
