/*
 * Moves the content by drag, wheel and coasting, and measures how far each takes it past its ends
 * with Overshoot. During a drag LateUpdate derives the velocity from the distance moved, and after
 * release Coast spends it and draws any overshoot back. Changes are found by comparing with
 * `_lastPosition`, so several moves before one LateUpdate give a single signal. `content` must be
 * set by the time Awake reads its position.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>

#include "engine/base/time.h"
#include "engine/ui/graphic.h"
#include "engine/ui/screen.h"

namespace engine {
namespace {

constexpr float kSpeedKeptAfterOneSecond = 0.135f;
constexpr float kRestingSpeed = 5;
constexpr float kSpringRate = 14;
constexpr float kRestingOvershoot = 0.1f;
constexpr float kStretch = 0.55f;
constexpr float kVelocitySmoothing = 20;
constexpr float kWheelStep = 90;

}  // namespace

Vec2 ScrollView::normalizedPosition() const {
  const Rect travel = Travel();
  // With 200 units of travel, content moved 50 left of its start reads 50 / 200 = 0.25. An axis
  // without travel reads as its resting end, left or top.
  const Vec2 gone = travel.max - content->localPosition();
  return {travel.width() > 0 ? gone.x / travel.width() : 0,
          travel.height() > 0 ? gone.y / travel.height() : 1};
}

bool ScrollView::AcceptsDrag(Vec2 direction) const {
  return std::abs(direction.x) > std::abs(direction.y) ? horizontal : vertical;
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
  _dragging = true;
  _dragged = content->localPosition();
  velocity = Vec2(0);
  onBeginDrag();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!_dragging) return;
  const auto local = [&](Vec2 pixel) { return object().InverseTransformPoint(Screen::ToWorld(pixel)); };
  _dragged += (local(event.position) - local(event.position - event.delta)) * Axes();
  const Vec2 beyond = Overshoot(_dragged);
  // Resistance grows with the pull, so the stretch stays below the view's size: 100 past the end
  // of a 100-unit view shows 55 / 1.55, about 35.5.
  const Vec2 stretched =
      beyond * kStretch / (1.f + glm::abs(beyond) * kStretch / glm::max(object().size(), 1.f));
  content->set_localPosition(_dragged - beyond + (elastic ? stretched : Vec2(0)));
}

void ScrollView::OnEndDrag(const PointerEvent&) {
  if (std::exchange(_dragging, false)) onEndDrag();
}

void ScrollView::OnWheel(float notches) {
  const Vec2 step = (vertical ? Vec2(0, -1) : Vec2(1, 0)) * Axes() * notches * kWheelStep;
  const Vec2 position = content->localPosition() + step;
  content->set_localPosition(position - Overshoot(position));
  velocity = Vec2(0);
}

void ScrollView::Describe(Fields& fields) {
  Behaviour::Describe(fields);
  fields("content", content)("horizontal", horizontal)("vertical", vertical);
  fields("inertia", inertia)("elastic", elastic);
}

void ScrollView::Awake() {
  TouchArea::Provide(object());
  _lastPosition = content->localPosition();
}

void ScrollView::OnDisable() {
  _dragging = false;
  velocity = Vec2(0);
}

void ScrollView::LateUpdate() {
  const float seconds = Time::unscaledDeltaTime();
  if (seconds <= 0) return;
  if (_dragging) {
    const Vec2 speed = (content->localPosition() - _lastPosition) / seconds;
    // At 1/60 s the velocity goes a third of the way to the measured speed; the cap stops a long
    // frame from going past it.
    velocity = Lerp(velocity, speed, std::min(seconds * kVelocitySmoothing, 1.f));
  } else {
    Coast(seconds);
  }
  if (std::exchange(_lastPosition, content->localPosition()) != content->localPosition()) {
    onValueChanged(normalizedPosition());
  }
}

void ScrollView::Coast(float seconds) {
  // The power makes the decay independent of frame rate: two steps of 0.5 s keep 0.367 * 0.367 =
  // 0.135.
  velocity *= inertia ? std::pow(kSpeedKeptAfterOneSecond, seconds) : 0;
  if (glm::length(velocity) < kRestingSpeed) velocity = Vec2(0);

  Vec2 position = content->localPosition() + velocity * seconds;
  const Vec2 beyond = Overshoot(position);
  if (beyond != Vec2(0)) {
    const bool springs = elastic && glm::length(beyond) > kRestingOvershoot;
    // A step of 0.05 s keeps exp(-0.7), about half the overshoot. When nothing springs, `kept` is
    // 0, which puts the content exactly on its end and stops both axes.
    const float kept = springs ? std::exp(-kSpringRate * seconds) : 0;
    position -= beyond * (1 - kept);
    velocity *= kept * kept;
  }
  if (position != content->localPosition()) content->set_localPosition(position);
}

Rect ScrollView::Travel() const {
  const Rect view = object().rect(), held = content->rect();
  // `start` lines up the top left corners. Travel runs left and up from there, and zero slack pins
  // small content to it.
  const Vec2 start(view.min.x - held.min.x, view.max.y - held.max.y);
  const Vec2 slack = glm::max(held.size() - view.size(), 0.f);
  return {start - Vec2(slack.x, 0), start + Vec2(0, slack.y)};
}

Vec2 ScrollView::Overshoot(Vec2 position) const {
  const Rect travel = Travel();
  return (position - glm::clamp(position, travel.min, travel.max)) * Axes();
}

void ScrollView::SetNormalized(int axis, float position) {
  const Rect travel = Travel();
  Vec2 local = content->localPosition();
  local[axis] = Lerp(travel.max[axis], travel.min[axis], position);
  content->set_localPosition(local);
  velocity[axis] = 0;
}

}  // namespace engine
