#pragma once

#include "engine/scene/behaviour.h"
#include "meta/store/checkout.h"
#include "meta/store/goods_view.h"
#include "meta/store/iap_from_info.h"

namespace QRN2::Shop {

/// A row of the shop. While it shows a product it hears how that product's purchase ends, and tells the shop.
class ShopItem : public engine::Behaviour {
 public:
  using BuyClick = engine::Callback<ShopItem&>;
  using BuySuccess = IAP::PurchaseHandler<ShopItem&>;
  using BuyFail = IAP::PurchaseHandler<ShopItem&, const IAP::PurchaseFailureReason&>;

  const IAP::IAPBean* iapBean = nullptr;
  BuyClick onBuyClick;
  BuySuccess onBuySuccess;
  BuyFail onBuyFail;
  engine::Ref<engine::Text> priceText;
  engine::Ref<IAP::GoodsView> goods;
  /// Goods without one set off from the middle of the row.
  engine::Ref<engine::Object> coinFlyStart, hintFlyStart, stickFlyStart;

  virtual void Init(const IAP::IAPBean& bean, BuyClick click, BuySuccess success, BuyFail fail);
  IAP::IapFromInfo GetIAPFrom();
  IAP::Checkout::FlyStarts flyStarts() const;

  bool OnPurchaseSuccess(const IAP::IAPBean& bean);
  bool OnPurchaseFailed(const IAP::IAPBean& bean, const IAP::PurchaseFailureReason& reason);

  void Describe(engine::Fields& fields) override;

 protected:
  /// Fills the views that only this kind of row has.
  virtual void Fill() {}
  void OnDisable() override;

 private:
  void OnClick() { onBuyClick(*this); }
  bool IsSelling(const IAP::IAPBean& bean) const { return isActiveAndEnabled() && bean.Equals(iapBean); }
};

}  // namespace QRN2::Shop
