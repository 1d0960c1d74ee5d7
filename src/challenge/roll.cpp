/*
 * Slides panels along x by tween. A place is the side's number times the roll width, so `Left` is
 * one width to the negative side and `Middle` is 0.
 */
#include "challenge/roll.h"

#include "challenge/dc_controller.h"
#include "engine/tween/tweens.h"

using namespace engine;

namespace QRN2::DC::Roll {
namespace {

constexpr float kSeconds = 0.5f;

float XOf(Side side) { return static_cast<float>(static_cast<int>(side) * DCController::rollInWidth()); }

Tween Slide(Object& panel, Side side) {
  tween::KillAll(panel);
  return tween::AnchorPosX(panel, XOf(side), kSeconds);
}

}  // namespace

void Place(Object& panel, Side side) {
  tween::KillAll(panel);
  panel.set_anchoredPosition({XOf(side), panel.anchoredPosition().y});
}

void In(Object& panel, Callback<> onComplete) {
  panel.SetActive(true);
  Slide(panel, Side::Middle).OnComplete(std::move(onComplete));
}

void Out(Object& panel, Side side, Callback<> onComplete) {
  // The panel is hidden before `onComplete` runs, so a callback that shows it again is not undone.
  const auto arrive = [&panel, onComplete] {
    panel.SetActive(false);
    onComplete();
  };
  Slide(panel, side).OnComplete({&panel, arrive});
}

}  // namespace QRN2::DC::Roll
