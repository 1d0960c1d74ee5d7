#pragma once

#include "meta/store/iap_from_info.h"
#include "ui/dialogs/base_dialog.h"

namespace engine {
class Text;
}
class WaitingMask;

namespace QRN2::Shop {

/// Sells the removal of ads, and gives thanks for it.
class RemoveAdsDialog : public BaseDialog {
 public:
  engine::Ref<engine::Object> offerPaper, thanksPaper, buyButton;
  engine::Ref<engine::Text> priceText;
  engine::Ref<WaitingMask> waitingMask;

  void BuyProduct();
  bool BuySuccess(const IAP::IAPBean& bean);
  bool BuyFail(const IAP::IAPBean& bean, const IAP::PurchaseFailureReason& reason);
  IAP::IapFromInfo GetIapFrom();

  void Describe(engine::Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  /// Null when the catalogue is broken.
  const IAP::IAPBean* _bean = nullptr;
  bool _hasBought = false;
};

}  // namespace QRN2::Shop
