#pragma once

#include "meta/shop/shop_item.h"
#include "ui/dialogs/base_dialog.h"

namespace engine {
class ListView;
}

namespace QRN2::Shop {

/// Lists what is on sale, sells it, and restores earlier purchases. It is made once and kept; leaving it
/// empty-handed, after the first time, brings the offer of free coins for a video.
class ShopDialog : public BaseDialog {
 public:
  /// It has a template for each `IAPBean::Type`, in that order.
  engine::Ref<engine::ListView> listView;
  engine::Ref<engine::Object> emptyNote;
  engine::Ref<WaitingMask> waitingMask;

  /// Takes the list anew, keeping its scroll position.
  void Refresh();
  void OnBuyClick(ShopItem& item);
  bool OnBuySuccess(ShopItem& item);
  bool OnBuyFail(ShopItem& item, const IAP::PurchaseFailureReason& reason);
  void OnRestoreClick();
  void ShowNote(std::string_view note);

  void Describe(engine::Fields& fields) override;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;
  engine::Object* MakeItem(int index);
  engine::Routine ScrollToTop();
  void OnRestored(bool success);
  void OnLeft();

  std::vector<IAP::IAPBean*> _beans;
  bool _isFirstShow = true;
  bool _hasBought = false;
  /// A `ShopEvent` can come while the list is making a row, so the rebuild waits for the next update.
  bool _isStale = false;
};

}  // namespace QRN2::Shop
