/*
 * Settles the result of each purchase in the player's records. IAP calls in with a product, whose
 * bean is looked up through IAPManager; without a bean nothing is credited. A screen can leave one
 * record per product id, and its handler gets the first chance to grant the goods, with
 * DefaultSuccess stepping in when it declines.
 */
#include "meta/store/iap_listener.h"

#include <cmath>

#include "core/const/analytics.h"
#include "core/const/services.h"
#include "core/records/player_data.h"
#include "engine/storage/prefs.h"
#include "framework/text/format.h"
#include "meta/store/checkout.h"
#include "meta/store/iap_manager.h"
#include "services/analytics/analytics_util.h"

namespace QRN2::IAP {
namespace {

using namespace Const::Analytics;
using namespace Const::Purchase;
using BaseFramework::Format;

constexpr float kCentsPerDollar = 100;

/// The cheaper offer that follows each bundle that a player nearly bought.
constexpr std::pair<std::string_view, std::string_view> kOfferAfterBundle[] = {
    {SUPER_BUNDLE_ID, SPECAIL_OFFER_ID},
    {MEGA_BUNDLE_ID, SUPER_OFFER_ID},
    {BRILLIANT_BUNDLE_ID, MEGA_OFFER_ID},
    {ULTIMATE_BUNDLE_ID, BRILLIANT_OFFER_ID},
};

void RecordPayment(const IAPBean& bean) {
  Stored<float>& paid = PlayerData::coinInfo().userPay;
  // Read before the price is added, so that the marketing event goes out only for the payment that
  // crosses the threshold. If the threshold were 10, a price of 4 on top of 8 could log it, and
  // the same price on top of 12 could not.
  const bool wasPayer = paid() >= Const::Value::USER_MARKET_IAP;
  paid += bean.price;
  if (!wasPayer && paid() >= Const::Value::USER_MARKET_IAP && PlayerData::timeInfo().isIn7Day) {
    AnalyticsUtil::LogMarketingEvent(ACT_USER_MARKETING::USER_IAP);
  }
  AnalyticsUtil::LogEvent(ACT_BUY::NAME, ACT_BUY::FINISH_BUY, Format(ACT_BUY::SUCCESS_, bean.analyName()));
  // Rounded because 4.99 has no exact float: times 100 it falls just short of 499, and a plain
  // cast would report 498.
  AnalyticsUtil::LogEvent(ACT_BUY::NAME, ACT_BUY::USD_BUY,
                          static_cast<int>(std::lround(bean.price * kCentsPerDollar)));
}

void RemoveAdsIfIncluded(const IAPBean& bean) {
  if (bean.type == IAPBean::Type::Bundle || bean.type == IAPBean::Type::RemoveAds)
    PlayerData::adInfo().set_isRemoveAds(true);
}

void ForceOfferAfter(const IAPBean& bundle) {
  for (const auto& [bundleId, offerId] : kOfferAfterBundle) {
    if (bundleId == bundle.productId) IAPManager::instance().ForcePushOffer(offerId);
  }
}

}  // namespace

void IAPListener::AddIapFrom(std::span<const IapFromInfo> infos) {
  for (const IapFromInfo& info : infos) AddIapFrom(info);
}

void IAPListener::RemoveIapFrom(std::span<const std::string> productIds) {
  for (const std::string& productId : productIds) RemoveIapFrom(productId);
}

void IAPListener::RemoveIapFrom(std::span<const IapFromInfo> infos) {
  for (const IapFromInfo& info : infos) RemoveIapFrom(info);
}

IapFromInfo IAPListener::GetIapFrom(const std::string& productId) const {
  const auto found = _records.find(productId);
  return found == _records.end() ? IapFromInfo() : found->second;
}

IAPBean* IAPListener::GetIapBean(std::string_view productId) const {
  return IAPManager::instance().GetIAPBean(productId);
}

void IAPListener::OnPurchaseSuccess(const Product& product) {
  IAPBean* bean = GetIapBean(product.id);
  if (!bean) return;
  // A copy, so that a handler can remove or replace its own registration without destroying the
  // callback that is running.
  const IapFromInfo record = GetIapFrom(product.id);
  RecordPayment(*bean);
  bean->OnBuy();
  RemoveAdsIfIncluded(*bean);
  // A handler that answers true must have granted the goods itself, because DefaultSuccess is then
  // skipped.
  if (!record.onPurchaseSuccess(*bean)) DefaultSuccess(*bean);
  // Saved last, so that the payment, the ad removal and the goods are written together.
  engine::Prefs::Save();
}

void IAPListener::OnPurchaseFailed(const Product& product, const PurchaseFailureReason& reason) {
  const IAPBean* bean = GetIapBean(product.id);
  if (!bean) return;
  GetIapFrom(product.id).onPurchaseFailed(*bean, reason);
  // Reserved for players whose recorded payments are zero; a bundle outside kOfferAfterBundle
  // forces nothing.
  if (bean->type == IAPBean::Type::Bundle && PlayerData::coinInfo().userPay() == 0) ForceOfferAfter(*bean);
  AnalyticsUtil::LogEvent(ACT_BUY::NAME, ACT_BUY::FINISH_BUY, Format(ACT_BUY::FAIL_X, reason));
}

void IAPListener::OnPurchaseRestored(const Product& product) {
  // Brings back only the removal of ads: coins, props and the payment total stay as they are, and
  // no screen is told.
  if (const IAPBean* bean = GetIapBean(product.id)) RemoveAdsIfIncluded(*bean);
  engine::Prefs::Save();
}

void IAPListener::DefaultSuccess(const IAPBean& bean) {
  PropsInfo& props = PlayerData::proposInfo();
  if (bean.coin > 0) PlayerData::coinInfo().GainCoins(bean.coin, ACT_GEMS_EARN::IAP);
  props.hint.AddFreeCount(bean.hintFreeCount, ACT_PROPS_EARN::IAP_HINT);
  props.stick.AddFreeCount(bean.stickFreeCount, ACT_PROPS_EARN::IAP_STICK);
  Checkout::GrantHalfPrice(bean);
}

}  // namespace QRN2::IAP
