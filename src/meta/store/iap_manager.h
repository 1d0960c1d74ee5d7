#pragma once

#include "engine/assets/asset.h"
#include "engine/base/callback.h"
#include "engine/scene/routine.h"
#include "framework/singleton.h"
#include "meta/store/iap.h"
#include "meta/store/iap_beans.h"

namespace QRN2::IAP {

/// Keeps the catalogue, says what is on sale and which offer is due, and starts purchases; their results
/// arrive through `IAPListener`. Products last as long as it does. Until the catalogue is loaded, and when
/// it is broken, lookups give null and nothing can be bought.
class IAPManager : public BaseFramework::Singleton<IAPManager> {
 public:
  using IAPBeans = QRN2::IAP::IAPBeans;

  /// `finish` runs when the file has arrived, just before it is parsed.
  void LoadIAPConfig(engine::Callback<> finish);
  /// The same, for a routine to wait on.
  engine::Routine Load();
  /// Fills the catalogue and, if all is well with it, starts the store.
  void ParseShopData(const engine::AssetPtr<engine::TextAsset>& asset);

  IAPBean* spinBean() const { return _iapBeans.spin.get(); }
  IAPBean* removeAdsBean() const { return _iapBeans.removeAds.get(); }
  IAPOfferBean* boostOffer() const { return _iapBeans.boostoffer.get(); }
  /// In the order in which they are shown.
  const std::vector<IAPOfferBean*>& offerBeans() const { return _offerBeans; }
  IAPBean* GetIAPBean(std::string_view productId) const;
  IAPBean* GetIAPBean(const Product& product) const { return GetIAPBean(product.id); }
  IAPOfferBean* GetIAPOfferBean(std::string_view productId) const;

  /// What the shop lists now, in its order.
  std::vector<IAPBean*> GetShopBeans() const;
  bool IsShopBeansContain(IAPBean::Type type) const;

  /// False when the purchase could not start, and then no result follows.
  bool BuyProduct(const IAPBean* bean);
  bool BuyProduct(std::string_view productId) { return BuyProduct(GetIAPBean(productId)); }
  void RestorePurchases(engine::Callback<bool> finish) {
    IAP::instance().RestorePurchases(std::move(finish));
  }

  /// These three ask every offer whether it is due, and one that is stays so until it is shown.
  IAPOfferBean* GetIAPOfferShouldShowInGameByOrder();
  IAPOfferBean* GetIAPOfferShouldShowInGameByPrice(bool cheapest);
  bool IsIAPOfferShouldShowInGame() { return GetIAPOfferShouldShowInGameByOrder(); }
  /// The cheapest offer whose sale ended while the player was away.
  IAPOfferBean* GetIAPOfferLastChanceInGame() const;
  bool IsIAPOfferLastChanceShouldShow() const { return GetIAPOfferLastChanceInGame(); }
  /// Whether any offer is on sale.
  bool HasIAPOfferContinue() const;
  void ResetIAPOffer();
  void ForcePushOffer(std::string_view productId);
  void ClearForcePush();
  bool HasForcePushOffer() const;

 private:
  void InitIapBeans();
  void InitStorePurchase() const;
  bool IsOnSale(const IAPBean& bean) const;
  std::string OffersOnSale() const;
  std::vector<IAPOfferBean*> DueOffers();

  IAPBeans _iapBeans;
  std::vector<std::shared_ptr<IAPBean>> _products;
  std::vector<IAPOfferBean*> _offerBeans;
};

}  // namespace QRN2::IAP
