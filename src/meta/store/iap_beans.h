#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "meta/offers/iap_offer_bean.h"

namespace QRN2::IAP {

/// The catalogue, as its file has it. A single product that the file lacks is null.
struct IAPBeans {
  /// The lucky spin's pack, which the shop never lists.
  std::shared_ptr<IAPBean> spin;
  std::shared_ptr<IAPBean> removeAds;
  std::vector<std::shared_ptr<IAPCoinBean>> coin;
  std::vector<std::shared_ptr<IAPBean>> bundle;
  std::vector<std::shared_ptr<IAPOfferMutexBean>> offers;
  std::shared_ptr<IAPOfferBean> boostoffer, aidoffer, startoffer;

  /// Throws for a text that is not such a file.
  static IAPBeans Parse(std::string_view text);

  /// Every product in the order in which the store is told of them, with a null for each that is missing.
  std::vector<std::shared_ptr<IAPBean>> All() const;
};

}  // namespace QRN2::IAP
