/*
 * Binds a row to one product, registers the row's handlers under that product's id, and passes
 * clicks and purchase results to the shop through the callbacks given to Init.
 */
#include "meta/shop/shop_item.h"

#include "engine/text/text.h"
#include "meta/store/iap_listener.h"

namespace QRN2::Shop {

using namespace QRN2::IAP;

void ShopItem::Init(const IAPBean& bean, BuyClick click, BuySuccess success, BuyFail fail) {
  iapBean = &bean;
  onBuyClick = std::move(click);
  onBuySuccess = std::move(success);
  onBuyFail = std::move(fail);
  object().set_name(bean.productId);
  priceText->SetText(Checkout::PriceText(bean.price));
  if (goods) goods->Show(bean);
  IAPListener::instance().AddIapFrom(GetIAPFrom());
  // Comes last, since subclasses read iapBean and may recolour text that the goods view has just
  // written.
  Fill();
}

IapFromInfo ShopItem::GetIAPFrom() {
  return {iapBean->productId,
          IapFromInfo::kFrom,
          {this, &ShopItem::OnPurchaseSuccess},
          {this, &ShopItem::OnPurchaseFailed}};
}

Checkout::FlyStarts ShopItem::flyStarts() const {
  const auto at = [this](const engine::Ref<engine::Object>& start) {
    return start ? start->position() : object().position();
  };
  // The order must match the fields of FlyStarts: coin, hint, stick.
  return {at(coinFlyStart), at(hintFlyStart), at(stickFlyStart)};
}

// A result for another product, or one that comes while the row is inactive, returns false without
// reaching the shop.
bool ShopItem::OnPurchaseSuccess(const IAPBean& bean) { return IsSelling(bean) && onBuySuccess(*this); }

bool ShopItem::OnPurchaseFailed(const IAPBean& bean, const PurchaseFailureReason& reason) {
  return IsSelling(bean) && onBuyFail(*this, reason);
}

void ShopItem::OnDisable() {
  // Null in a row that was never given a product.
  if (iapBean) IAPListener::instance().RemoveIapFrom(iapBean->productId);
}

void ShopItem::Describe(engine::Fields& fields) {
  fields("priceText", priceText).Optional("goods", goods).Optional("coinFlyStart", coinFlyStart);
  fields.Optional("hintFlyStart", hintFlyStart).Optional("stickFlyStart", stickFlyStart);
  fields.Action("OnClick", this, &ShopItem::OnClick);
}

}  // namespace QRN2::Shop
