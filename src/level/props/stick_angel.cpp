/*
 * Moves the angel along a straight line for two seconds while a routine changes her animation,
 * then returns her to the pool when the move completes.
 */
#include "level/props/stick_angel.h"

#include "engine/tween/tweens.h"
#include "story/angel_ani.h"

using namespace engine;
using enum AngelAni::AniType;

namespace {

constexpr float kApproachSeconds = 2;
constexpr float kWaveDelay = 0.1f, kWaveSeconds = 1.1f;

}  // namespace

void StickAngel::DoMove(Object& start, Object& end) {
  object().SetParent(&end);
  // Set after the parent, so that the move starts from here and ends at the new parent's anchor.
  object().set_position(start.position());
  object().SetActive(true);
  tween::AnchorPos(object(), {0, 0}, kApproachSeconds)
      .SetEase(Ease::Linear)
      .OnComplete({this, &StickAngel::Dispose});
  StartRoutine(Wave());
}

Routine StickAngel::Wave() {
  _angelAni->PlayAnimation(Stick1, true);
  co_await Seconds(kWaveDelay);
  _angelAni->PlayAnimation(Stick2, false);
  co_await Seconds(kWaveSeconds);
  // Starts at 1.2 seconds and fills the remaining 0.8 of the flight.
  _angelAni->PlayAnimation(Stick1, true);
}

void StickAngel::Describe(Fields& fields) { fields("angelAni", _angelAni); }
