#pragma once

#include "meta/offers/iap_offer_bean.h"
#include "meta/store/product.h"
#include "ui/dialogs/base_dialog.h"

namespace engine {
class RigGraphic;
class Text;
}  // namespace engine
class WaitingMask;

namespace QRN2::IAP {
class GoodsView;
class OfferCountdown;
class ValueBadge;
}  // namespace QRN2::IAP

/// Presents one offer: a due one, which goes on sale by being shown, or one that ran out while the player was
/// away. Open it only when `IAPManager` has such an offer.
class OfferDialog : public BaseDialog {
 public:
  enum class Mode { Normal, LastChance };

  engine::Ref<engine::Image> titleImage;
  engine::Ref<engine::Text> titleText, priceText, originPriceText;
  /// Both by the offer's `index`.
  std::vector<engine::AssetPtr<engine::Sprite>> titleSprites;
  std::vector<engine::Ref<QRN2::IAP::GoodsView>> offerPanels;
  /// It takes the countdown's place.
  engine::Ref<engine::Object> lastChancePanel;
  engine::Ref<QRN2::IAP::OfferCountdown> countdown;
  engine::Ref<QRN2::IAP::ValueBadge> valueBadge;
  /// In the aid offer's picture.
  engine::Ref<engine::RigGraphic> clockAnimation;
  engine::Ref<WaitingMask> waitingMask;

  /// For the next one that opens.
  static void SetShowMode(Mode mode);

  void Describe(engine::Fields& fields) override;

 private:
  void Awake() override;
  void OnDisable() override;
  void PushOffer();
  void LastChanceOffer();
  void FillViews();
  engine::Routine CountDown();
  void OnBuyClick();
  bool IsSelling(const QRN2::IAP::IAPBean& bean) const;
  bool OnPurchaseSuccess(const QRN2::IAP::IAPBean& bean);
  bool OnPurchaseFailed(const QRN2::IAP::IAPBean& bean, const QRN2::IAP::PurchaseFailureReason& reason);

  static inline Mode _mode = Mode::Normal;
  QRN2::IAP::IAPOfferBean* _offer = nullptr;
};
