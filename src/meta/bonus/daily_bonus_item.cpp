/*
 * Shows one day of the login bonus as a sealed letter or as its opened prizes. Init fills in and
 * lays out the prizes that the bonus holds and sets the starting state. PlayOpen must follow an
 * Init with `opened` false, since it grows the prizes from the scale of 0 that this leaves.
 */
#include "meta/bonus/daily_bonus_item.h"

#include "engine/fx/particle_system.h"
#include "engine/rig/rig_graphic.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "framework/text/format.h"

using namespace engine;

namespace {

/// When, in the letter's animation, the prizes come out of it.
constexpr float kRevealDelay = 1.2f;
constexpr float kRevealSeconds = 0.45f;

}  // namespace

void DailyBonusItem::Init(const Bonus& bonus, bool opened) {
  std::vector<Object*> shown;
  const auto show = [&](Object& prize, int amount, std::string_view format) {
    prize.SetActive(amount > 0);
    prize.Find("Value")->GetComponent<Text>()->SetText(BaseFramework::Format(format, amount));
    if (amount > 0) shown.push_back(&prize);
  };
  show(*coin, bonus.coin, "+{0}");
  show(*hint, bonus.hint, "+{0}");
  show(*stick, bonus.stick, "+{0}");
  show(*hintHalf, bonus.hintHalfTime, "{0} min");
  show(*stickHalf, bonus.stickHalfTime, "{0} min");
  ShowCoinPicture(bonus.coin);
  LayOut(shown);

  letter->object().SetActive(!opened);
  check->SetActive(opened);
  prizes->set_localScale(opened ? 1 : 0);
}

void DailyBonusItem::ShowCoinPicture(int coins) {
  const int last = static_cast<int>(coinSprites.size()) - 1;
  // With four pictures `last` is 3 and each step is 40 coins: 39 gives picture 0, 40 gives 1, and
  // 120 or more gives 3. A single picture would divide by zero, hence the check.
  const int picture = last > 0 ? std::clamp(coins / (COIN_GRAPHIC_MAX_VALUE / last), 0, last) : 0;
  CoinGraphic().GetComponent<Image>()->set_sprite(coinSprites.at(picture));
}

void DailyBonusItem::LayOut(const std::vector<Object*>& shown) const {
  const auto count = static_cast<float>(shown.size());
  // Shrinks the row only when it is too wide: four prizes 100 wide in a bound of 200 get a scale
  // of 0.5. With no prizes the scale stays 1 and nothing is divided by the count.
  const float scale = boundWidth < graphicWidth * count ? boundWidth / count / graphicWidth : 1;
  // Centres the row on 0: three prizes take places -1, 0 and 1, two take -0.5 and 0.5.
  float place = 0.5f - count / 2;
  for (Object* prize : shown) {
    prize->set_localScale(scale);
    prize->set_anchoredPosition({scale * graphicWidth * place++, prize->anchoredPosition().y});
  }
}

void DailyBonusItem::PlayOpen() {
  todayFrame->SetActive(true);
  letter->Play("Open");
  const auto sparkle = [this] {
    for (const Ref<ParticleSystem>& effect : openEffects) effect->Play();
  };
  tween::Scale(*prizes, 1.f, kRevealSeconds)
      .SetDelay(kRevealDelay)
      .SetEase(Ease::OutBack)
      .OnStart({this, sparkle});
}

Object& DailyBonusItem::PictureOf(Object& prize) { return *Ref<Object>(prize.Find("Picture")); }

void DailyBonusItem::Describe(Fields& fields) {
  fields("letter", letter)("check", check)("todayFrame", todayFrame)("prizes", prizes);
  fields("coin", coin)("hint", hint)("stick", stick)("hintHalf", hintHalf)("stickHalf", stickHalf);
  fields("coinSprites", coinSprites)("openEffects", openEffects)("boundWidth", boundWidth)("graphicWidth",
                                                                                           graphicWidth);
}
