#pragma once

#include <string>

#include "engine/base/callback.h"
#include "meta/store/iap_bean.h"
#include "meta/store/product.h"

namespace QRN2::IAP {

/// A screen's method that says whether it has dealt with a result. It says no once the screen is gone.
template <class... Args>
class PurchaseHandler {
 public:
  PurchaseHandler() = default;
  template <class Owner, class Base>
  PurchaseHandler(Owner* owner, bool (Base::*method)(Args...))
      : _call(owner, [owner, method](bool& answer, Args... args) { answer = (owner->*method)(args...); }) {}

  bool operator()(Args... args) const {
    bool answer = false;
    _call(answer, args...);
    return answer;
  }

 private:
  engine::Callback<bool&, Args...> _call;
};

/// A screen's wish to hear how the purchase of one product ends.
struct IapFromInfo {
  static constexpr char kFrom[] = "iap";

  std::string productId;
  std::string from;
  /// True when the screen has granted the goods.
  PurchaseHandler<const IAPBean&> onPurchaseSuccess;
  PurchaseHandler<const IAPBean&, const PurchaseFailureReason&> onPurchaseFailed;

  bool operator==(const IapFromInfo& other) const { return productId == other.productId; }
};

}  // namespace QRN2::IAP
