/*
 * Scales from the size read in Awake, swelling at the press and playing five shrinking swings at
 * the release.
 */
#include "ui/widgets/jelly_button.h"

#include "engine/tween/tweens.h"

using namespace engine;

namespace BaseFramework::UI {

void JellyButton::Describe(Fields& fields) {
  fields("pointDownScale", pointDownScale)("pointDownScaleTime", pointDownScaleTime);
  fields("time", time)("decreaseTime", decreaseTime);
  fields("shrink", shrink)("increaseShrink", increaseShrink)("expand", expand)("decreaseExpand",
                                                                               decreaseExpand);
}

void JellyButton::OnPointerDown(const PointerEvent&) {
  _swell = tween::Scale(object(), _originScale * pointDownScale, pointDownScaleTime);
  onPointDownEvent();
}

void JellyButton::OnPointerUp(const PointerEvent&) {
  // A release within the 0.13 seconds of the swell would otherwise leave it competing with the
  // wobble.
  _swell.Kill();
  const Sequence wobble(this);
  float seconds = time;
  // By default 0.8, 1.05, 0.9, 1.02 and 1, lasting 0.1 down to 0.06 seconds. `decreaseTime` must
  // stay below a quarter of `time`, or the last swing has no length.
  for (const float factor : {shrink, expand, shrink + increaseShrink, expand - decreaseExpand, 1.f}) {
    wobble.Append(tween::Scale(object(), _originScale * factor, seconds));
    seconds -= decreaseTime;
  }
  wobble.OnComplete({this, [this] { onPointUpEvent(); }});
}

}  // namespace BaseFramework::UI
