#pragma once

#include <map>
#include <string>

namespace QRN2::IAP {

namespace StoreName {
inline constexpr char kApple[] = "AppleAppStore";
inline constexpr char kGoogle[] = "GooglePlay";
}  // namespace StoreName

/// A non-consumable is bought once, and the store can restore it.
enum class ProductType { Consumable, NonConsumable };

/// A product as the store knows it.
struct Product {
  std::string id;
  ProductType type = ProductType::Consumable;
  /// Its identifier in each store, by the store's name.
  std::map<std::string, std::string> storeIds;

  const std::string& storeSpecificId() const { return storeIds.at(StoreName::kGoogle); }
};

/// The store's own word for why a purchase failed, such as "UserCancelled".
using PurchaseFailureReason = std::string;

}  // namespace QRN2::IAP
