/*
 * Both notices follow one pattern: activate the object, set its text, run a timed effect and
 * deactivate the object at the end. The centre item fades image and text with its own tween, while
 * the top item leaves the motion to its MoveView and chains the slide out to the end of the slide
 * in.
 */
#include "ui/messages/message_items.h"

#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

using namespace engine;

void CenterMessageItem::Describe(Fields& fields) { fields("image", image)("text", text); }

void CenterMessageItem::ShowMessage(std::string_view str, float duration) {
  object().SetActive(true);
  text->SetText(str);
  // A fade left from an earlier message would go on lowering the alpha and then hide the new one.
  _tween.Kill();
  SetAlpha(1);
  // Cubic easing in keeps the notice readable for long: halfway through `duration` the alpha is
  // still 1 - 0.5³ = 0.875.
  _tween = tween::Value(this, 1, 0, duration, [this](float alpha) { SetAlpha(alpha); })
               .SetEase(Ease::InCubic)
               .OnComplete({this, &CenterMessageItem::Reset});
}

void CenterMessageItem::Hide() {
  _tween.Kill();
  Reset();
}

void CenterMessageItem::Reset() {
  SetAlpha(1);
  object().SetActive(false);
}

void CenterMessageItem::SetAlpha(float alpha) {
  image->set_alpha(alpha);
  text->set_alpha(alpha);
}

void TopMessageItem::Describe(Fields& fields) { fields("moveView", moveView)("text", text); }

void TopMessageItem::ShowMessage(std::string_view message, float duration) {
  object().SetActive(true);
  text->SetText(message);
  const Callback<> deactivate{this, [this] { object().SetActive(false); }};
  // `duration` is passed as the delay of the slide out, so the banner's stay counts from the end
  // of the slide in.
  moveView->PlayIn({this, [this, deactivate, duration] { moveView->PlayOut(deactivate, duration); }});
}
