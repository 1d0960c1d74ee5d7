/*
 * Animates the day's stars in two stages. LineUp brings them one after another from the star bar
 * to their places; DoMove and DoHide then use them up, by flight or by hiding them. Both advance
 * _usedCount, so together they walk through animations from the front, and the line must be
 * complete before either is called.
 */
#include "challenge/menu/dc_star_panel.h"

#include "challenge/quiz/dc_quiz_controller.h"
#include "challenge/quiz/dc_quiz_starbar.h"
#include "core/const/asset_bundle.h"
#include "engine/scene/fields.h"
#include "framework/extensions/line_util.h"
#include "ui/audio/sound_manager.h"

using namespace engine;
namespace Name = Const::AssetBundle::Name;

namespace QRN2::DC {

namespace {

constexpr float kFlightSeconds = 1;
constexpr float kFlightSoundSeconds = 0.8f;
constexpr int kFlightPoints = 20;
/// In world units, of the curve's control point.
constexpr float kFlightLift = 1;
/// A star's size in the star bar and in a picture, against that in the line.
constexpr float kSmallScale = 0.42f;

}  // namespace

void DCStarPanel::ShowAnimation(int count, Callback<> onComplete) {
  for (int i = 0; i < std::ssize(starPoss); ++i) starPoss[i]->SetActive(i < count);
  StartRoutine(LineUp(count, std::move(onComplete)));
}

// A star sets off as the one before it lands, so three stars take 3 * 0.4 = 1.2 seconds until
// onComplete.
Routine DCStarPanel::LineUp(int count, Callback<> onComplete) {
  // The places close up in this frame's layout.
  co_await NextFrame();
  const Ref<DCQuizStarbar> bar = DCQuizController::instance->starBar;
  for (int i = 0; i < count; ++i) {
    SoundManager::instance().Play(Name::SOUND_DC_STAR + std::to_string(i + 1));
    bar->HideStar(i);
    Object& star = *animations.at(i);
    star.set_position(bar->starImages.at(i)->object().position());
    star.set_localScale(kSmallScale);
    star.SetActive(true);
    tween::Move(star, starPoss.at(i)->position(), kStarGapSeconds);
    tween::Scale(star, 1.f, kStarGapSeconds).SetEase(Ease::OutBack);
    co_await Seconds(kStarGapSeconds);
  }
  onComplete();
}

void DCStarPanel::DoMove(int count, Vec2 position, Callback<> onComplete) {
  // Three stars leave at 0, 0.4 and 0.8 seconds and land at 1, 1.4 and 1.8. Only the last carries
  // onComplete, so a count of zero does not call it.
  for (int i = 0; i < count; ++i)
    Fly(_usedCount++, position, i * kStarGapSeconds, i == count - 1 ? onComplete : nullptr);
}

void DCStarPanel::Fly(int index, Vec2 position, float delay, Callback<> onArrival) {
  Object& star = *animations.at(index);
  const auto arrive = [&star, onArrival] {
    star.SetActive(false);
    onArrival();
  };
  // The curve is worked out now, from where the star stands at the call, not when its delay is
  // over.
  const Vec2 control{position.x, star.position().y + kFlightLift};
  tween::Path(star, BaseFramework::LineUtil::GetBeizerList(star.position(), control, position, kFlightPoints),
              kFlightSeconds)
      .SetEase(Ease::Linear)
      .SetDelay(delay)
      .OnStart({this, [=, this] { effects.at(index)->SetActive(true); }})
      .OnComplete({&star, arrive});
  tween::Scale(star, kSmallScale, kFlightSeconds).SetEase(Ease::InQuad).SetDelay(delay);
  // Starts 0.2 seconds before the star lands.
  Invoke(delay + kFlightSoundSeconds, [] { SoundManager::instance().Play(Name::SOUND_DC_FLYIN); });
}

Vec2 DCStarPanel::DoHide() {
  Object& star = *animations.at(_usedCount++);
  star.SetActive(false);
  return star.position();
}

void DCStarPanel::Describe(Fields& fields) {
  fields("starPoss", starPoss)("animations", animations)("effects", effects);
}

}  // namespace QRN2::DC
