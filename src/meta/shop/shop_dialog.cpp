/*
 * Fills the shop's list with the products on sale and takes each purchase from click to delivery.
 * Refresh fetches the products into _beans, the list asks MakeItem for rows, and the rows call
 * back into OnBuyClick, OnBuySuccess and OnBuyFail. A ShopEvent only marks the list as stale, and
 * OnUpdate then rebuilds it. The first showing, which lasts until its OnDisable, has no sounds, no
 * scrolling and no free-coin offer.
 */
#include "meta/shop/shop_dialog.h"

#include "core/const/analytics.h"
#include "core/const/screens.h"
#include "core/const/text_key.h"
#include "core/records/player_data.h"
#include "core/status_manager.h"
#include "engine/ui/list_view.h"
#include "framework/event_manager.h"
#include "framework/text/localization.h"
#include "meta/shop/shop_event.h"
#include "meta/store/iap_manager.h"
#include "services/ads/free_coin_dialogs.h"
#include "services/analytics/analytics_util.h"
#include "ui/messages/message_manager.h"
#include "ui/messages/waiting_mask.h"

namespace QRN2::Shop {
namespace {

using namespace BaseFramework;
using namespace Const::Analytics;
using namespace QRN2::IAP;
using AnalyticsUtil::LogEvent;

void CountShowing() {
  Stored<int>& count = PlayerData::commonInfo().shopOpenCount;
  count += 1;
  // Tested after the increment, so the event goes out when the count reaches 1 and not on later
  // openings. A player who first opens the shop on a later day does not send it.
  if (count() == 1 && PlayerData::timeInfo().isFirstDay)
    AnalyticsUtil::LogGrowthEvent(GRT_1R_FINISH::GRT_1R_SHOW_1SHOP_1D);
}

bool IsOffer(const IAPBean* bean) { return dynamic_cast<const IAPOfferBean*>(bean); }

}  // namespace

void ShopDialog::Awake() {
  BaseDialog::Awake();
  listView->Init(0, this, std::bind_front(&ShopDialog::MakeItem, this));
  EventManager::instance().RegistEvent<ShopEvent>(this, [this](const ShopEvent&) { _isStale = true; });
}

void ShopDialog::OnEnable() {
  playOpenSound = playCloseSound = !_isFirstShow;
  BaseDialog::OnEnable();
  CountShowing();
  _hasBought = false;
  Refresh();
  if (_isFirstShow) return;

  StartRoutine(ScrollToTop());
  LogEvent(DLG_SHOP::NAME, COMMON::SHOW_FROM, StatusManager::instance().shopShowFrom);
  LogEvent(DLG_SHOP::NAME, DLG_SHOP::SHOW_ONSALE,
           std::ranges::any_of(_beans, IsOffer) ? COMMON::TRUE : COMMON::FALSE);
}

engine::Routine ShopDialog::ScrollToTop() {
  // Set twice, a frame apart, so that the position holds even if the list is moved in between.
  listView->MoveTo(0, listView->padding.x);
  co_await engine::NextFrame();
  listView->MoveTo(0, listView->padding.x);
}

void ShopDialog::OnUpdate() {
  if (_isStale) Refresh();
}

void ShopDialog::Refresh() {
  if (!isActiveAndEnabled()) return;
  // Cleared before the rebuild: a row made for SetCount may find its offer expired and dispatch
  // ShopEvent, and clearing the mark afterwards would lose that.
  _isStale = false;
  _beans = IAPManager::instance().GetShopBeans();
  // MakeItem looks rows up in _beans by index, so the new products must be in place before the
  // count changes.
  listView->SetCount(static_cast<int>(_beans.size()), /*resetPosition=*/false);
  emptyNote->SetActive(_beans.empty());
  if (_beans.empty()) Close();
}

engine::Object* ShopDialog::MakeItem(int index) {
  const IAPBean& bean = *_beans.at(index);
  engine::Object& row = listView->NewItem(static_cast<std::size_t>(bean.type));
  row.GetComponent<ShopItem>()->Init(bean, {this, &ShopDialog::OnBuyClick}, {this, &ShopDialog::OnBuySuccess},
                                     {this, &ShopDialog::OnBuyFail});
  return &row;
}

void ShopDialog::OnBuyClick(ShopItem& item) {
  LogEvent(DLG_SHOP::NAME, DLG_SHOP::CLICK_BTN_ITEM, item.iapBean->analyName());
  Checkout::Buy(item.iapBean, *waitingMask);
}

bool ShopDialog::OnBuySuccess(ShopItem& item) {
  // Set before Close, so that OnLeft makes no free-coin offer to someone who has just bought.
  _hasBought = true;
  // Before the rebuild, after which the row may show another product.
  const IAPBean& bean = *item.iapBean;
  Checkout::Grant(bean, item.flyStarts());
  if (bean.type != IAPBean::Type::Coin && bean.type != IAPBean::Type::Bundle) Refresh();
  waitingMask->Hide();
  Close();
  return true;
}

bool ShopDialog::OnBuyFail(ShopItem&, const PurchaseFailureReason&) {
  waitingMask->Hide();
  return true;
}

void ShopDialog::OnRestoreClick() {
  LogEvent(DLG_SHOP::NAME, DLG_SHOP::CLICK_BTN_ITEM, DLG_SHOP::CLICK_BTN_RESTORE);
  // Stays up until OnRestored, or until the dialog is disabled.
  waitingMask->Show();
  IAPManager::instance().RestorePurchases({this, &ShopDialog::OnRestored});
}

void ShopDialog::OnRestored(bool success) {
  waitingMask->Hide();
  ShowNote(
      Localize(success ? Const::TextKey::DLG_SHOP_RESTORE_SUCCESS : Const::TextKey::DLG_SHOP_RESTORE_FAIL));
  // The answer may come after the player has left. The note still appears then, but the list is
  // left alone.
  if (!success || !isActiveAndEnabled()) return;
  Refresh();
  listView->MoveTo(listView->count());
}

void ShopDialog::ShowNote(std::string_view note) { MessageManager::instance().ShowCenterMessage(note); }

void ShopDialog::OnDisable() {
  // Read before the base class handles the disabling, which might change it.
  const bool wasClosed = dialogStatus == UI::DialogStatus::Closing;
  BaseDialog::OnDisable();
  waitingMask->Hide();
  // The exchange stands first so that it runs on each disable. Behind wasClosed it would be
  // skipped when the dialog is hidden without closing, and the next showing would still pass for
  // the first.
  if (!std::exchange(_isFirstShow, false) && wasClosed) OnLeft();
}

void ShopDialog::OnLeft() {
  LogEvent(DLG_SHOP::NAME, COMMON::CLOSE);
  if (!_hasBought) FreeCoinNoteDialog::OfferAfterShop();
}

void ShopDialog::Describe(engine::Fields& fields) {
  BaseDialog::Describe(fields);
  fields("listView", listView)("emptyNote", emptyNote)("waitingMask", waitingMask);
  fields.Action("OnRestoreClick", this, &ShopDialog::OnRestoreClick);
}

}  // namespace QRN2::Shop
