/*
 * Shows the day's right answers as filled cells and lit stars. `SetCorrectCount` compares the new
 * count with the last one: a first or falling count is drawn at once, and a rise sends a spark
 * that starts `Fill` when it lands. The coins are cached before the spark leaves, so the animation
 * only displays a reward already booked.
 */
#include "challenge/quiz/dc_quiz_starbar.h"

#include "challenge/dc_controller.h"
#include "challenge/roll.h"
#include "core/const/value.h"
#include "core/records/coin_info.h"

using namespace engine;
using namespace Const::Value;

namespace QRN2::DC {

namespace {

constexpr float kUnlitScale = 0.54f;
constexpr float kUnlitAlpha = 0.8f;
constexpr float kFlySeconds = 0.4f;
constexpr float kFillSeconds = 0.3f;

}  // namespace

void DCQuizStarbar::Awake() { Roll::Place(object(), Roll::Side::Right); }

void DCQuizStarbar::MoveIn() {
  Roll::Place(object(), Roll::Side::Right);
  Roll::In(object());
}

void DCQuizStarbar::MoveOut() { Roll::Out(object(), Roll::Side::Right); }

void DCQuizStarbar::SetCorrectCount(int count, float /*time*/, Vec2 ansPos) {
  // The new count is stored before any animation, so a repeat of the same count during the flight
  // does nothing.
  const int lastCount = std::exchange(_lastCount, count);
  if (count == lastCount) return;
  // A `_lastCount` of -1 means the bar has not been set up. Neither this case nor a falling count
  // pays coins.
  if (lastCount < 0 || count < lastCount) return ShowAtOnce(count);

  // Counts start at 1 and cells at 0, so the third right answer uses index 2. Only that cell is
  // paid and filled, so the count should rise by one at a time.
  const int coins = DC_QUIZ_REWARD.at(count - 1);
  CoinInfo::instance().CacheCoin(coins);
  DCFlyEffect& spark = BaseFramework::PoolHelper::Create(*flyEffect);
  spark.object().set_name(flyEffect->object().name());
  spark.object().SetParent(&object());
  spark.object().set_localScale(1);
  IFlyEffectExtension::Fly(&spark, ansPos, progressImgs.at(count - 1)->object().position(), kFlySeconds, 0,
                           {this, [=, this] { Fill(lastCount, count, coins); }});
}

void DCQuizStarbar::ShowAtOnce(int count) {
  for (int i = 0; i < std::ssize(starImages); ++i) {
    const bool isLit = count >= DC_QUIZ_STAR.at(i);
    starImages[i]->object().set_localScale(isLit ? 1 : kUnlitScale);
    starImages[i]->set_alpha(isLit ? 1 : kUnlitAlpha);
  }
  // A count of 3 fills cells 0 to 2 and empties the rest.
  for (int i = 0; i < std::ssize(progressImgs); ++i) progressImgs[i]->set_fillAmount(i < count ? 1 : 0);
}

void DCQuizStarbar::Fill(int lastCount, int count, int coins) {
  Image* cell = progressImgs.at(count - 1).get();
  // The coins fly from the cell only once it is full.
  tween::Value(cell, 0, 1, kFillSeconds, [cell](float amount) {
    cell->set_fillAmount(amount);
  }).OnComplete({cell, [=] { DCController::FlyCoins(coins, cell->object().position()); }});
  for (int i = 0; i < std::ssize(starImages); ++i) {
    // Lights just the stars whose threshold was crossed by this rise: going from 4 to 5 lights a
    // star set at 5, but not one set at 4 or 6.
    if (DC_QUIZ_STAR.at(i) <= lastCount || DC_QUIZ_STAR.at(i) > count) continue;
    tween::Scale(starImages[i]->object(), 1.f, kFillSeconds).SetEase(Ease::OutBack);
    tween::Fade(*starImages[i], 1, kFillSeconds);
  }
}

void DCQuizStarbar::HideBar(int star) {
  bar->SetActive(false);
  // The argument is a number of stars to keep, so 2 hides from index 2 on.
  for (int i = star; i < std::ssize(starImages); ++i) HideStar(i);
}

void DCQuizStarbar::HideStar(int index) {
  if (index >= 0 && index < std::ssize(starImages)) starImages[index]->object().SetActive(false);
}

void DCQuizStarbar::Describe(Fields& fields) {
  fields("starImages", starImages)("progressImgs", progressImgs)("bar", bar)("flyEffect", flyEffect);
}

}  // namespace QRN2::DC
