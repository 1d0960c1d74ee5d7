/*
 * Writes a product's name and contents into the texts that a template provides, skipping those it
 * lacks.
 */
#include "meta/store/goods_view.h"

#include "core/const/text_key.h"
#include "engine/text/text.h"
#include "framework/text/localization.h"

namespace QRN2::IAP {
namespace {

using namespace BaseFramework;

void ShowCount(const engine::Ref<engine::Text>& text, int count) {
  if (!text) return;
  text->SetText(ToText(count, "N0"));
  // Set both ways, because the view may be shown again with another product: 0 hides the parent, 5
  // brings it back.
  text->object().parent()->SetActive(count > 0);
}

}  // namespace

void GoodsView::Show(const IAPBean& bean) {
  if (titleText) titleText->SetText(bean.name);
  ShowCount(coinText, bean.coin);
  ShowCount(hintText, bean.hintFreeCount);
  ShowCount(stickText, bean.stickFreeCount);
  // Written even for 0 hours, and its parent is left alone.
  if (halfPriceText)
    halfPriceText->SetText(Localize(Const::TextKey::DLG_SHOP_50OFF, bean.propsCostHalveHour));
}

void GoodsView::Describe(engine::Fields& fields) {
  fields.Optional("titleText", titleText).Optional("coinText", coinText).Optional("hintText", hintText);
  fields.Optional("stickText", stickText).Optional("halfPriceText", halfPriceText);
}

}  // namespace QRN2::IAP
