/*
 * Loads the catalogue and answers questions about it. LoadIAPConfig fetches the file,
 * ParseShopData turns it into beans, InitIapBeans checks and lists them, and InitStorePurchase
 * registers them with the store, in that order. _products shares ownership of the beans, while
 * _offerBeans holds plain pointers to the offers among them, sorted once for display. The shop,
 * analytics and offer queries filter these two lists on each call, so they follow the player's
 * current state.
 */
#include "meta/store/iap_manager.h"

#include <algorithm>

#include "core/const/analytics.h"
#include "core/const/asset_bundle.h"
#include "core/levels/level_util.h"
#include "core/records/player_data.h"
#include "framework/log.h"
#include "framework/tasks/timed_load.h"
#include "resources/asset_bundle_manager.h"
#include "services/analytics/analytics_util.h"

namespace QRN2::IAP {
namespace {

using namespace BaseFramework;
using namespace Const::Analytics;
using TextAsset = engine::AssetPtr<engine::TextAsset>;

// The empty case is caught first because ranges::min and max need at least one element. Among
// equal prices the first wins: of 2.99, 0.99 and 0.99 the cheapest is the second, so display order
// breaks ties.
IAPOfferBean* ByPrice(const std::vector<IAPOfferBean*>& offers, bool cheapest) {
  if (offers.empty()) return nullptr;
  return cheapest ? std::ranges::min(offers, {}, &IAPBean::price)
                  : std::ranges::max(offers, {}, &IAPBean::price);
}

}  // namespace

void IAPManager::LoadIAPConfig(engine::Callback<> finish) {
  // Takes `finish` by value, because the load can end long after this function has returned.
  const auto parse = [this, finish](const TextAsset& asset) {
    finish();
    ParseShopData(asset);
  };
  AssetBundleManager::instance().LoadAssetAsync<engine::TextAsset>(Const::AssetBundle::Path::IAP_CONFIG,
                                                                   Const::AssetBundle::Name::IAP_CONFIG, {},
                                                                   {this, parse}, /*autoRelease=*/true);
}

engine::Routine IAPManager::Load() { return TimedLoad(LogTag::Of(this), {this, &IAPManager::LoadIAPConfig}); }

void IAPManager::ParseShopData(const TextAsset& asset) {
  if (!asset || asset->text().empty()) return Log::E(this, "Parse IAP data empty");
  // An exception from parsing or from the checks in InitIapBeans skips InitStorePurchase, so the
  // store is not started with a catalogue that failed them.
  try {
    Log::I(this, "Parse shop data");
    _iapBeans = IAPBeans::Parse(asset->text());
    InitIapBeans();
    Log::I(this, "Parse spin data success");
    InitStorePurchase();
  } catch (const std::exception& error) {
    Log::E(this, "Parse IAP data error");
    Log::E(this, "{0}", error.what());
  }
}

void IAPManager::InitIapBeans() {
  for (const auto& bean : _iapBeans.All()) {
    if (!bean) throw std::invalid_argument("a product is missing");
    // Ids are the key for every lookup, so they must be unique. The test has to precede push_back,
    // or each product would find itself.
    if (GetIAPBean(bean->productId))
      throw std::invalid_argument("two products are called " + bean->productId);
    _products.push_back(bean);
    if (auto* offer = dynamic_cast<IAPOfferBean*>(bean.get())) {
      // The plain pointer stays valid because _products holds the same bean and nothing is taken
      // out of it.
      _offerBeans.push_back(offer);
      offer->Init();
    }
  }
  // Stable, so offers that compare equal keep their catalogue order. DueOffers preserves this
  // order, which is what lets the first due offer be the one to show.
  std::ranges::stable_sort(_offerBeans,
                           [](auto* a, auto* b) { return IAPOfferBean::ShouldShowInGameOrder(*a, *b) < 0; });
  Log::I(this, "offer count: {0}", _offerBeans.size());
}

void IAPManager::InitStorePurchase() const {
  std::vector<Product> products;
  for (const auto& bean : _products) {
    const std::string& id = bean->productId;
    // Only the removal of ads is non-consumable. Both store names are filled in with the same id;
    // storeSpecificId() throws if the Google entry is absent.
    products.push_back(
        {id,
         bean->type == IAPBean::Type::RemoveAds ? ProductType::NonConsumable : ProductType::Consumable,
         {{StoreName::kApple, id}, {StoreName::kGoogle, id}}});
  }
  IAP::instance().InitStorePurchase(std::move(products));
}

IAPBean* IAPManager::GetIAPBean(std::string_view productId) const {
  const auto found = std::ranges::find(_products, productId, &IAPBean::productId);
  return found == _products.end() ? nullptr : found->get();
}

IAPOfferBean* IAPManager::GetIAPOfferBean(std::string_view productId) const {
  // Null for an unknown id and also for a product that is not an offer.
  return dynamic_cast<IAPOfferBean*>(GetIAPBean(productId));
}

bool IAPManager::IsOnSale(const IAPBean& bean) const {
  // Offers are tested first, since their own sale period decides. Of the rest, the removal of ads
  // disappears once ads are off, and only the spin's pack is held back.
  if (const auto* offer = dynamic_cast<const IAPOfferBean*>(&bean)) return offer->IsContinueShow();
  if (bean.type == IAPBean::Type::RemoveAds) return !PlayerData::adInfo().isRemoveAds();
  return !bean.Equals(spinBean());
}

std::vector<IAPBean*> IAPManager::GetShopBeans() const {
  std::vector<IAPBean*> beans;
  for (const auto& bean : _products) {
    if (IsOnSale(*bean)) beans.push_back(bean.get());
  }
  std::ranges::stable_sort(beans, [](auto* a, auto* b) { return a->CompareTo(*b) < 0; });
  return beans;
}

bool IAPManager::IsShopBeansContain(IAPBean::Type type) const {
  return std::ranges::any_of(_products,
                             [&](const auto& bean) { return bean->type == type && IsOnSale(*bean); });
}

std::string IAPManager::OffersOnSale() const {
  std::string names;
  for (const IAPBean* bean : GetShopBeans()) {
    // The comma goes in front of each name but the first: offers named "Super Offer" and "Mega
    // Offer" give "super_offer,mega_offer".
    if (dynamic_cast<const IAPOfferBean*>(bean)) names += (names.empty() ? "" : ",") + bean->analyName();
  }
  return names.empty() ? "none" : names;
}

bool IAPManager::BuyProduct(const IAPBean* bean) {
  if (!bean) return false;
  // Logged before the store is asked, so these events also count attempts that BuyProductByID then
  // refuses.
  AnalyticsUtil::LogEvent(ACT_BUY::NAME, ACT_BUY::START_BUY, bean->analyName());
  AnalyticsUtil::LogEvent(ACT_BUY::NAME, COMMON::GEMS_STATE, PlayerData::coinInfo().coin());
  AnalyticsUtil::LogEvent(ACT_BUY::NAME, COMMON::LEVEL_STATE, LevelUtil::AanlyticsLevelName());
  AnalyticsUtil::LogEvent(ACT_BUY::NAME, COMMON::SALE_STATE, OffersOnSale());
  return IAP::instance().BuyProductByID(bean->productId);
}

std::vector<IAPOfferBean*> IAPManager::DueOffers() {
  std::vector<IAPOfferBean*> due;
  // Asks every offer, even when the caller wants only the first, because asking can change an
  // offer's state. A search that stopped at the first match would leave the later ones unasked.
  std::ranges::copy_if(_offerBeans, std::back_inserter(due), &IAPOfferBean::ShouldShowInGame);
  return due;
}

IAPOfferBean* IAPManager::GetIAPOfferShouldShowInGameByOrder() {
  const std::vector<IAPOfferBean*> due = DueOffers();
  return due.empty() ? nullptr : due.front();
}

IAPOfferBean* IAPManager::GetIAPOfferShouldShowInGameByPrice(bool cheapest) {
  return ByPrice(DueOffers(), cheapest);
}

IAPOfferBean* IAPManager::GetIAPOfferLastChanceInGame() const {
  std::vector<IAPOfferBean*> missed;
  std::ranges::copy_if(_offerBeans, std::back_inserter(missed), &IAPOfferBean::IsLastChance);
  return ByPrice(missed, /*cheapest=*/true);
}

bool IAPManager::HasIAPOfferContinue() const {
  return std::ranges::any_of(_offerBeans, &IAPOfferBean::IsContinueShow);
}

void IAPManager::ResetIAPOffer() { std::ranges::for_each(_offerBeans, &IAPOfferBean::Reset); }

void IAPManager::ForcePushOffer(std::string_view productId) {
  // Only marks the offer; an id that belongs to no offer is ignored.
  if (IAPOfferBean* offer = GetIAPOfferBean(productId)) offer->isShouldForcePush = true;
}

void IAPManager::ClearForcePush() {
  for (IAPOfferBean* offer : _offerBeans) offer->isShouldForcePush = false;
}

bool IAPManager::HasForcePushOffer() const {
  return std::ranges::any_of(_offerBeans, &IAPOfferBean::isShouldForcePush);
}

}  // namespace QRN2::IAP
