/*
 * Polls the balance each frame and lets the label count to it within a second. `_target` is the
 * balance last seen and `_shown` the number reached so far, from which a new count starts when the
 * balance changes midway.
 */
#include "core/coins/coin_text.h"

#include "core/const/text_key.h"
#include "core/records/player_data.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "framework/text/localization.h"

using namespace engine;

namespace {

constexpr float kCountSeconds = 1;

}  // namespace

void CoinText::Awake() {
  _maxText = BaseFramework::Localize(Const::TextKey::SCR_COMMON_COIN_MAX);
  _target = PlayerData::coinInfo().coin();
  Show(_target);
}

void CoinText::Update() {
  const int balance = PlayerData::coinInfo().coin();
  if (std::exchange(_target, balance) == balance) return;
  _count.Kill();
  _count = tween::Count(this, _shown, balance, kCountSeconds, [this](int coins) {
             Show(coins);
           }).SetEase(Ease::OutCubic);
}

void CoinText::Show(int coins) {
  // The cap stops a later count from beginning far above the limit: with a limit of 999, a balance
  // of 5000 is kept as 1000.
  _shown = std::min(coins, textLimit + 1);
  Text& label = *object().GetComponent<Text>();
  label.SetText(coins > textLimit ? _maxText : std::to_string(coins));
  label.set_color(coins <= colorLimit ? insufficientColor : normalColor);
}

void CoinText::Describe(Fields& fields) {
  fields("normalColor", normalColor)("insufficientColor", insufficientColor)("colorLimit", colorLimit)(
      "textLimit", textLimit);
}
