/*
 * Shows one answer and passes a click on, with the item itself, to the callback given to Init.
 * Init readies the item for a question, and the other methods then change its look by sprite,
 * scale, rotation or visibility.
 */
#include "challenge/quiz/dc_quiz_answer_item.h"

#include "engine/scene/fields.h"
#include "engine/scene/object.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"

using namespace engine;

namespace QRN2::DC {

namespace {

constexpr Vec2 kHintScale{1.05f, 1};
constexpr float kSwellScale = 1.1f;
constexpr float kMarkSeconds = 0.5f;
constexpr float kShakeDegrees = 10;
constexpr int kShakeVibrato = 20;

}  // namespace

void DCQuizAnswerItem::Init(std::string_view text, Callback<DCQuizAnswerItem&> onClick, int index) {
  _index = index;
  _onClick = std::move(onClick);
  answerText->SetText(text);
  // Undoes what an earlier question may have left: a verdict's sprite, the hint's scale, a hidden
  // background.
  bgImage->set_sprite(normalSprite);
  object().set_localScale(1);
  SetShown(true);
}

void DCQuizAnswerItem::SetShown(bool shown) { bgImage->object().SetActive(shown); }

// Widens the item by 5 percent and keeps its height. The scale stays until Init or the swell of a
// right answer brings it back to 1.
void DCQuizAnswerItem::HintCorrect() { object().set_localScale(kHintScale); }

void DCQuizAnswerItem::SetResult(bool isRight) {
  bgImage->set_sprite(isRight ? rightSprite : wrongSprite);
  if (isRight) {
    // Grows for 0.25 seconds and shrinks for 0.25, which together fill the controller's
    // kVerdictSeconds.
    Sequence(this)
        .Append(tween::Scale(object(), kSwellScale, kMarkSeconds / 2))
        .Append(tween::Scale(object(), 1.f, kMarkSeconds / 2));
  } else {
    tween::ShakeRotation(object(), kMarkSeconds, kShakeDegrees, kShakeVibrato);
  }
}

void DCQuizAnswerItem::Describe(Fields& fields) {
  fields("answerText", answerText)("letterText", letterText)("bgImage", bgImage);
  fields("normalSprite", normalSprite)("rightSprite", rightSprite)("wrongSprite", wrongSprite);
  fields.Action("OnClick", this, &DCQuizAnswerItem::OnClick);
}

}  // namespace QRN2::DC
