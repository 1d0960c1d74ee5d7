/*
 * Fills the parts that only certain kinds of row have; ShopItem::Init calls Fill once the product
 * and the common texts are set. Rows with a countdown also run a routine from OnEnable, which
 * rewrites the time each frame and dispatches ShopEvent when it runs out, so that the shop
 * rebuilds its list.
 */
#include "meta/shop/shop_items.h"

#include "core/const/text_key.h"
#include "core/records/player_data.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "framework/event_manager.h"
#include "framework/text/localization.h"
#include "meta/shop/shop_event.h"

namespace QRN2::Shop {

using namespace BaseFramework;
using namespace QRN2::IAP;
using engine::Fields;

void ShopCoinItem::Fill() {
  const auto* pack = dynamic_cast<const IAPCoinBean*>(iapBean);
  // A product that is not a coin pack shows neither bonus nor badge.
  const int bonus = pack ? pack->bonusCount : 0;
  const IAPCoinBean::HBType badge = pack ? pack->hbType : IAPCoinBean::HBType::None;
  const bool isHot = badge == IAPCoinBean::HBType::Hot;

  coinImage->set_sprite(VariantOf(*iapBean, coinSprites));
  bonusBadge->SetActive(bonus > 0);
  bonusText->SetText(Localize(Const::TextKey::DLG_SHOP_BONUS, bonus));
  hbImage->object().SetActive(badge != IAPCoinBean::HBType::None);
  // Anything but Hot takes the last sprite and the "best" text, even None, whose image is switched
  // off above. hbSprites must not be empty.
  hbImage->set_sprite(isHot ? hbSprites.front() : hbSprites.back());
  hbText->SetText(Localize(isHot ? "dlg_shop_hot" : "dlg_shop_best"));
}

void ShopCoinItem::Describe(Fields& fields) {
  ShopItem::Describe(fields);
  fields("coinImage", coinImage)("coinSprites", coinSprites)("bonusBadge", bonusBadge)("bonusText",
                                                                                       bonusText);
  fields("hbImage", hbImage)("hbSprites", hbSprites)("hbText", hbText);
}

void ShopBundleItem::Fill() {
  coinImage->set_sprite(VariantOf(*iapBean, coinSprites));
  // Follows the sprite change, since the size comes from the sprite.
  coinImage->SetNativeSize();
  noAdsMark->SetActive(!PlayerData::adInfo().isRemoveAds());
}

void ShopBundleItem::Describe(Fields& fields) {
  ShopItem::Describe(fields);
  fields("coinImage", coinImage)("coinSprites", coinSprites)("noAdsMark", noAdsMark);
}

void ShopTimeDownItem::Fill() { WriteTime(); }

bool ShopTimeDownItem::WriteTime() {
  // False has two causes: no offer, which is silent, and no time left, which sends the event.
  // Either one ends CountDown.
  if (!offer()) return false;
  const bool hasTime = countdown->Write(*offer());
  if (!hasTime) EventManager::instance().DispatchEvent(ShopEvent());
  return hasTime;
}

engine::Routine ShopTimeDownItem::CountDown() {
  // The routine starts in OnEnable, perhaps before Init has set a product. WriteTime would then
  // return false and end it for good, so two frames pass before the first call.
  co_await engine::NextFrame();
  do co_await engine::NextFrame();
  while (WriteTime());
}

void ShopTimeDownItem::Describe(Fields& fields) {
  ShopItem::Describe(fields);
  fields("countdown", countdown);
}

void ShopOfferItem::Fill() {
  ShopTimeDownItem::Fill();
  if (offer()) valueBadge->Show(*offer());
  // Each list is clamped by itself: index 4 takes the third of three sprites, but the fifth of
  // five colours.
  coinImage->set_sprite(VariantOf(*iapBean, coinSprites));
  titleImage->set_sprite(VariantOf(*iapBean, titleSprites));
  // The goods view is optional in other rows, but this one needs it and its title.
  goods->titleText->set_color(VariantOf(*iapBean, titleColors));
}

void ShopOfferItem::Describe(Fields& fields) {
  ShopTimeDownItem::Describe(fields);
  fields("valueBadge", valueBadge)("coinImage", coinImage)("coinSprites", coinSprites);
  fields("titleImage", titleImage)("titleSprites", titleSprites)("titleColors", titleColors);
}

}  // namespace QRN2::Shop
