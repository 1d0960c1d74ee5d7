/*
 * Turns a share of time into an eased share of the way, and curve names into enum values. Both
 * rest on one numbering: past Linear and Step, a value's offset divided by three picks the family
 * and the remainder picks the form. The enum, the family table and the form list must therefore
 * keep the same order.
 */
#include "engine/tween/ease.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kOvershoot = 1.70158f;

float BounceOut(float t) {
  constexpr float kStiffness = 7.5625f, kSpan = 2.75f;
  // A parabola whose lowest point, floor, lies at middle / kSpan. Neighbouring arcs meet at height
  // 1: at t = 2 / 2.75 the second gives 0.25 + 0.75 and the third 0.0625 + 0.9375.
  const auto arc = [&](float middle, float floor) {
    return kStiffness * (t - middle / kSpan) * (t - middle / kSpan) + floor;
  };
  if (t < 1 / kSpan) return arc(0, 0);
  if (t < 2 / kSpan) return arc(1.5f, 0.75f);
  if (t < 2.5f / kSpan) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

/// Each family is given by its "in" curve; the other two are mirrored from it.
struct Family {
  const char* name;
  float (*in)(float);
};

constexpr std::array<Family, 10> kFamilies{{
    {"Sine", [](float t) { return 1 - std::cos(t * kPi / 2); }},
    {"Quad", [](float t) { return t * t; }},
    {"Cubic", [](float t) { return t * t * t; }},
    {"Quart", [](float t) { return t * t * t * t; }},
    {"Quint", [](float t) { return t * t * t * t * t; }},
    {"Expo", [](float t) { return std::exp2(10 * (t - 1)); }},
    {"Circ", [](float t) { return 1 - std::sqrt(1 - t * t); }},
    {"Elastic", [](float t) { return -std::exp2(10 * (t - 1)) * std::sin((t - 1.075f) * 2 * kPi / 0.3f); }},
    {"Back", [](float t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); }},
    {"Bounce", [](float t) { return 1 - BounceOut(1 - t); }},
}};
constexpr std::array kForms{"in", "out", "inOut"};
constexpr auto kFirstCurve = static_cast<std::size_t>(Ease::InSine);

}  // namespace

float Evaluate(Ease ease, float t) {
  // The ends are settled first because some curves miss them: Expo gives 2^-10 at 0. This is also
  // where Step jumps to 1.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (ease == Ease::Linear) return t;
  if (ease == Ease::Step) return 0;
  // OutBack lies 25 past InSine: 25 / 3 is row 8, Back, and the remainder 1 is the out form.
  const std::size_t index = static_cast<std::size_t>(ease) - kFirstCurve;
  const auto in = kFamilies[index / kForms.size()].in;
  switch (index % kForms.size()) {
    case 0:
      return in(t);
    case 1:
      return 1 - in(1 - t);
    default:
      // Two half-size copies of the curve, the second turned around: InOutQuad gives 0.125 at 0.25
      // and 0.875 at 0.75.
      return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}

std::optional<Ease> ParseEase(std::string_view name) {
  if (name == "linear") return Ease::Linear;
  if (name == "step") return Ease::Step;
  for (std::size_t i = 0; i < kFamilies.size() * kForms.size(); ++i) {
    if (name == std::string(kForms[i % kForms.size()]) + kFamilies[i / kForms.size()].name) {
      return static_cast<Ease>(kFirstCurve + i);
    }
  }
  return std::nullopt;
}

}  // namespace engine
