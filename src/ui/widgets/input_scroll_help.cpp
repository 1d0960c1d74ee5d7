/*
 * Collects the travel of a moving touch over a little more than `offsetTime`, then lets Judge name
 * its direction and run the matching action.
 */
#include "ui/widgets/input_scroll_help.h"

#include "engine/base/time.h"
#include "engine/input/input.h"

using namespace engine;

void InputScrollHelp::Describe(Fields& fields) {
  fields("offsetTime", offsetTime)("SlidingDistance", SlidingDistance);
}

void InputScrollHelp::Awake() {
  if (_instance) return object().Destroy();
  _instance = this;
}

void InputScrollHelp::SetLeftAndRightAction(Callback<> left, Callback<> right) {
  _toLeft = std::move(left);
  _toRight = std::move(right);
  _useInput = false;
}

void InputScrollHelp::Update() {
  std::optional<Vec2> touchSecond;
  for (const Touch& touch : Input::touches()) {
    if (touch.phase == TouchPhase::Moved) touchSecond = touch.position;
    if (touch.phase != TouchPhase::Began) continue;
    _touchFirst = touch.position;
    // A new finger restarts the measurement, dropping any move found earlier in this frame.
    touchSecond.reset();
  }
  if (!touchSecond) return;
  if (_useInput) {
    _timer += Time::deltaTime();
    if (_timer <= offsetTime) return;
    _timer = 0;
    Judge(*touchSecond - _touchFirst);
  }
  // While input is off this runs at every move, so travel made before it is turned on does not
  // count.
  _touchFirst = *touchSecond;
}

void InputScrollHelp::Judge(Vec2 travel) {
  // The two diagonals split the plane into four directions: a travel of (100, 10) gives -110 and
  // -90, hence right, and (10, 100) gives -110 and 90, hence up.
  const float downLeft = -travel.x - travel.y;
  const float upLeft = -travel.x + travel.y;
  const float reach = SlidingDistance;
  if (downLeft > reach && upLeft > -reach) {
    _currentVector = SlideVector::left;
    _toRight();
  } else if (downLeft < -reach && upLeft < -reach) {
    _currentVector = SlideVector::right;
    _toLeft();
  } else if (downLeft < -reach && upLeft > reach) {
    _currentVector = SlideVector::up;
  } else if (downLeft > reach && upLeft < -reach) {
    _currentVector = SlideVector::down;
  }
}
