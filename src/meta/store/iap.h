#pragma once

#include <string_view>
#include <vector>

#include "engine/base/callback.h"
#include "engine/bridge/object.h"
#include "framework/singleton.h"
#include "meta/store/product.h"

namespace QRN2::IAP {

/// The one class that talks to the store. It buys one product at a time and hands the results to
/// `IAPListener`. The store calls back on the main thread, never in the frame of the request.
class IAP : public BaseFramework::Singleton<IAP> {
 public:
  enum class RestoreState { None, Start, Success };

  static constexpr std::string_view kClassName = "com.vellumark.store.Purchasing";

  /// After a failure every purchase is refused.
  void InitStorePurchase(std::vector<Product> products);
  bool IsInitialized() const { return _controller && _extensions; }

  /// False when the store cannot start the purchase.
  bool BuyProductByID(const std::string& productId);
  /// Asks for the non-consumables that the player owns. `finish` is told whether the store could answer.
  void RestorePurchases(engine::Callback<bool> finish);
  RestoreState restoreState() const { return _restoreState; }

  void OnTransactionsRestored(bool success);
  void OnDeferred(const Product& product);

 private:
  engine::bridge::Object Listener();
  const Product& ProductOf(const std::string& storeId) const;
  bool Refuse(std::string_view why) const;

  void OnInitialized(engine::bridge::Object controller, engine::bridge::Object extensions);
  void OnInitializeFailed(std::string reason);
  /// The store counts the purchase as complete when this returns.
  void ProcessPurchase(std::string storeId, bool isRestored);
  void OnPurchaseFailed(std::string storeId, PurchaseFailureReason reason);

  std::vector<Product> _products;
  engine::bridge::Object _controller, _extensions;
  bool _isPurchaseInProgress = false;
  RestoreState _restoreState = RestoreState::None;
};

}  // namespace QRN2::IAP
