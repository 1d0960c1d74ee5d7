/*
 * Runs one answer button through its cycle: parked out of sight, slid in, tapped, marked right or
 * wrong, and slid out again. SetOffset is the one place that ties position to opacity, and both
 * slides go through it. The button is enabled only when a slide in completes and disabled as soon
 * as Hide begins, so taps cannot land on a moving answer. A tap goes to the listeners with the
 * item itself, and the owner decides the result.
 */
#include "story/quiz/quiz_answer_item.h"

#include "core/coins/coin_panel_manager.h"
#include "core/const/analytics.h"
#include "core/const/value.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"

using namespace engine;
using Const::Value::QUIZ_REWARD;

namespace {

constexpr float kAway = 400, kSlideSeconds = 0.5f;
constexpr float kShakeSeconds = 0.5f, kShakeDegrees = 10;
constexpr int kShakeVibrato = 20;
constexpr float kRewardRise = 20, kRewardSeconds = 0.5f;
/// Lines the answers up after their letters.
constexpr std::string_view kIndent = "<indent=1.4em>";

}  // namespace

void QuizAnswerItem::Awake() {
  _button = object().GetComponentInChildren<Button>();
  _button->onClick.Add(this, &QuizAnswerItem::OnClickedHandler);
  _button->set_enabled(false);
  // At the full offset of 400 the opacity is 0, so the answer is unseen until its first Show.
  SetOffset(kAway);
}

void QuizAnswerItem::Init(Listener onClicked, int id) {
  // Clearing first means that a repeated Init leaves one listener, and also drops those added by
  // AppendListener.
  _onClicked.Clear();
  _onClicked.Add(std::move(onClicked));
  _id = id;
  gemsCount->SetText("+" + std::to_string(QUIZ_REWARD));
}

void QuizAnswerItem::SetText(std::string text, bool set) {
  _text = std::move(text);
  if (set) ShowText();
}

// "A.Noah" becomes "A.<indent=1.4em>Noah". Without a dot, `find` gives npos, which plus one wraps
// to 0, and the tag goes in front. The insertion is made in a copy, so `_text` stays plain.
void QuizAnswerItem::ShowText() { tmp->SetText(std::string(_text).insert(_text.find('.') + 1, kIndent)); }

void QuizAnswerItem::SetResult(bool state) {
  bg->set_sprite(state ? rightSprite : wrongSprite);
  if (!state) tween::ShakeRotation(object(), kShakeSeconds, kShakeDegrees, kShakeVibrato);
}

void QuizAnswerItem::Reset() { bg->set_sprite(normalSprite); }

void QuizAnswerItem::PlayGemsCountAnimation(Callback<> action) {
  Object& label = gemsCount->object();
  label.SetActive(true);
  // An earlier reward left the label raised and faded, so height and opacity are reset before each
  // rise.
  label.set_localPosition({label.localPosition().x, 0});
  gemsCount->set_alpha(1);
  tween::LocalMoveY(label, kRewardRise, kRewardSeconds).SetEase(Ease::Linear);
  const auto landed = [this, action] {
    tween::Fade(*gemsCount, 0, kRewardSeconds).SetEase(Ease::Linear);
    // `action` runs as the label starts to fade, not after it.
    action();
  };
  CoinPanelManager::instance().AddCoin(QUIZ_REWARD, rewardStartPosition(),
                                       Const::Analytics::ACT_GEMS_EARN::STORY_QUIZ, {this, landed});
}

void QuizAnswerItem::SetOffset(float x) {
  bg->object().set_localPosition({x, 0});
  // At x = 100 the opacity is 0.75. The back easings overshoot to negative x, which would give
  // more than 1, hence the cap.
  object().GetOrAddComponent<CanvasGroup>().set_alpha(std::min(1 - x / kAway, 1.f));
}

Tween QuizAnswerItem::Slide(float from, float to, float delay) {
  // A killed slide jumps to its target, so the answer never stops halfway.
  return tween::Value(this, from, to, kSlideSeconds, [this](float x) { SetOffset(x); })
      .SetDelay(delay)
      .OnKill({this, [this, to] { SetOffset(to); }});
}

void QuizAnswerItem::Show(float delay, Callback<> action) {
  const auto arrive = [this, action] {
    _button->set_enabled(true);
    action();
  };
  // The text changes when the slide starts, so an answer still on its way out keeps its old words.
  _tween = Slide(kAway, 0, delay)
               .SetEase(Ease::OutBack)
               .OnStart({this, &QuizAnswerItem::ShowText})
               .OnComplete({this, arrive});
}

void QuizAnswerItem::Hide(float delay, Callback<> action) {
  const auto leave = [this, action] {
    // The result's sprite stays on while the answer leaves and is reset only once it is out of
    // sight.
    Reset();
    action();
  };
  _button->set_enabled(false);
  // Killing a slide in puts the answer at 0, which is where the slide out begins.
  _tween.Kill();
  _tween = Slide(0, kAway, delay).SetEase(Ease::InBack).OnComplete({this, leave});
}

void QuizAnswerItem::Describe(Fields& fields) {
  fields("bg", bg)("tmp", tmp)("gemsCount", gemsCount)("rewardNode", rewardNode);
  fields("rightSprite", rightSprite)("normalSprite", normalSprite)("wrongSprite", wrongSprite);
}
