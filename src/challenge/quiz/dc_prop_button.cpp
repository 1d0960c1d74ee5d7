/*
 * Shows the free uses while count is above zero and the price otherwise; DCQuizController
 * refreshes it on each update, so a spent use shows at once.
 */
#include "challenge/quiz/dc_prop_button.h"

#include "engine/scene/fields.h"
#include "engine/scene/object.h"

namespace QRN2::DC {

void DCPropButton::Refresh(int cost, int count) {
  countPanel->SetActive(count > 0);
  costPanel->SetActive(count <= 0);
  textCost->SetText(std::to_string(cost));
  textCount->SetText(std::to_string(count));
}

void DCPropButton::Describe(engine::Fields& fields) {
  fields("countPanel", countPanel)("costPanel", costPanel)("textCount", textCount)("textCost", textCost);
}

}  // namespace QRN2::DC
