/*
 * Covers the game with a sheet that slides up, then waits for a button or the back key and passes
 * the one answer to a callback.
 */
#include "host/store/purchase_sheet.h"

#include "engine/input/input.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"

namespace host {
namespace {

constexpr float kSlideSeconds = 0.25f;

}  // namespace

void PurchaseSheet::Describe(engine::Fields& fields) {
  fields("sheet", sheet)("productText", productText);
  fields.Action("Buy", this, &PurchaseSheet::Buy).Action("Cancel", this, &PurchaseSheet::Cancel);
}

void PurchaseSheet::Awake() {
  engine::Input::CoverWith(*this);
  const engine::Vec2 rest = sheet->anchoredPosition();
  // Starts one sheet height below its place, which has to be read before this move.
  sheet->set_anchoredPosition(rest - engine::Vec2(0, sheet->size().y));
  engine::tween::AnchorPos(*sheet, rest, kSlideSeconds).SetUnscaled();
}

void PurchaseSheet::ShowProduct(const std::string& productId) { productText->SetText(productId); }

void PurchaseSheet::Update() {
  if (engine::Input::backPressedOnCover()) Cancel();
}

void PurchaseSheet::Answer(const engine::Callback<>& answer) {
  if (!enabled()) return;
  // Disabled first, so that a second tap before the object is gone gets no answer.
  set_enabled(false);
  object().Destroy();
  answer();
}

}  // namespace host
