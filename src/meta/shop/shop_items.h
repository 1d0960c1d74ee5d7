#pragma once

#include "meta/offers/offer_views.h"
#include "meta/shop/shop_item.h"

namespace QRN2::Shop {

using Sprites = std::vector<engine::AssetPtr<engine::Sprite>>;

/// A pack of coins, with its bonus and its "hot" or "best" seal.
class ShopCoinItem : public ShopItem {
 public:
  engine::Ref<engine::Image> coinImage, hbImage;
  Sprites coinSprites, hbSprites;
  engine::Ref<engine::Object> bonusBadge;
  engine::Ref<engine::Text> bonusText, hbText;

  void Describe(engine::Fields& fields) override;

 private:
  void Fill() override;
};

/// The removal of ads.
class ShopRemoveAdsItem : public ShopItem {};

/// Coins and props together, which also remove the ads.
class ShopBundleItem : public ShopItem {
 public:
  engine::Ref<engine::Image> coinImage;
  Sprites coinSprites;
  engine::Ref<engine::Object> noAdsMark;

  void Describe(engine::Fields& fields) override;

 private:
  void Fill() override;
};

/// An offer, with the time that it has left. It dispatches `ShopEvent` when that runs out.
class ShopTimeDownItem : public ShopItem {
 public:
  engine::Ref<IAP::OfferCountdown> countdown;

  void Describe(engine::Fields& fields) override;

 protected:
  const IAP::IAPOfferBean* offer() const { return dynamic_cast<const IAP::IAPOfferBean*>(iapBean); }
  void Fill() override;

 private:
  void OnEnable() override { StartRoutine(CountDown()); }
  bool WriteTime();
  engine::Routine CountDown();
};

/// One of the general offers, in the colours of its `index`.
class ShopOfferItem : public ShopTimeDownItem {
 public:
  engine::Ref<IAP::ValueBadge> valueBadge;
  engine::Ref<engine::Image> coinImage, titleImage;
  Sprites coinSprites, titleSprites;
  std::vector<engine::Color> titleColors;

  void Describe(engine::Fields& fields) override;

 private:
  void Fill() override;
};

/// The three single offers differ only in what their templates show.
class ShopBoostOfferItem : public ShopTimeDownItem {};
class ShopAidOfferItem : public ShopTimeDownItem {};
class ShopStartOfferItem : public ShopTimeDownItem {};

}  // namespace QRN2::Shop
