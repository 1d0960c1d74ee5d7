#pragma once

#include <map>
#include <span>

#include "framework/singleton.h"
#include "meta/store/iap_from_info.h"

namespace QRN2::IAP {

/// Receives the result of every purchase. It does the bookkeeping, tells the screen that registered for the
/// product, and grants the goods if no screen does.
///
///     IAPListener::instance().AddIapFrom({id, IapFromInfo::kFrom, {this, &Spin::OnBought}, {this,
///     &Spin::OnFailed}});
class IAPListener : public BaseFramework::Singleton<IAPListener> {
 public:
  /// In place of any other record of that product.
  void AddIapFrom(const IapFromInfo& info) { _records[info.productId] = info; }
  void AddIapFrom(std::span<const IapFromInfo> infos);
  void RemoveIapFrom(const std::string& productId) { _records.erase(productId); }
  void RemoveIapFrom(const IapFromInfo& info) { RemoveIapFrom(info.productId); }
  void RemoveIapFrom(std::span<const std::string> productIds);
  void RemoveIapFrom(std::span<const IapFromInfo> infos);
  /// An empty record when there is none.
  IapFromInfo GetIapFrom(const std::string& productId) const;
  IAPBean* GetIapBean(std::string_view productId) const;

  void OnPurchaseSuccess(const Product& product);
  void OnPurchaseFailed(const Product& product, const PurchaseFailureReason& reason);
  /// A product that was paid for on an earlier installation.
  void OnPurchaseRestored(const Product& product);

  /// Credits the goods with no animation.
  void DefaultSuccess(const IAPBean& bean);
  void DefaultFailed(const IAPBean&, const PurchaseFailureReason&) {}

 private:
  std::map<std::string, IapFromInfo> _records;
};

}  // namespace QRN2::IAP
