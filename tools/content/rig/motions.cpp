/*
 * Turns the entrance and loop names on an element into curves for one bone, in drawing coordinates
 * with y down. An entrance is an alpha curve, joined by a slide or a growth unless it is a plain
 * fade. A loop other than spin gathers the rows of kSwings that bear its name, so one loop can
 * drive several properties.
 */
#include "content/rig/motions.h"

#include <map>

namespace content {
namespace {

using engine::Vec2;

/// Where a layer comes from, in design units, y down.
const std::map<std::string, Vec2> kSlides = {
    {"rise", {0, 36}}, {"drop", {0, -48}}, {"left", {-56, 0}}, {"right", {56, 0}}};

/// One property's share of a loop: how far it is from rest at evenly spaced moments, the last leading back
/// to the first.
struct Swing {
  std::string loop;
  std::string property;
  float seconds;
  std::vector<Vec2> stops;
};

const std::vector<Swing> kSwings = {
    {"bob", "move", 3.2f, {{0, -4}, {0, 4}}},
    {"sway", "rotate", 4.4f, {Vec2(-2.5f), Vec2(2.5f)}},
    {"drift", "move", 14, {{-14, 0}, {14, 0}}},
    {"flap", "rotate", 1, {Vec2(-14), Vec2(14)}},
    {"flicker", "scale", 1.3f, {{0, 0}, {-.05f, .09f}, {.03f, -.04f}, {-.03f, .06f}, {.04f, -.06f}}},
    {"flicker", "rotate", 1.7f, {Vec2(-2), Vec2(1.5f), Vec2(-1), Vec2(2)}},
    {"pulse", "scale", 3.4f, {Vec2(-.03f), Vec2(.05f)}},
    {"twinkle", "alpha", 2.6f, {Vec2(0), Vec2(-.6f)}},
    {"twinkle", "scale", 2.6f, {Vec2(.05f), Vec2(-.12f)}},
    {"wave", "move", 5, {{-9, 2}, {9, -2}}},
    {"nod", "rotate", 3.2f, {Vec2(-3), Vec2(4)}},
};
constexpr float kSpinSeconds = 40;

// Adds the first stop again at the end so that the loop closes: bob at amount 1 gives y -4 at 0 s,
// 4 at 1.6 s and -4 at 3.2 s. Amount scales the distance from rest, not the value itself: pulse at
// amount 2 runs from 0.94 to 1.1.
RigSource::Curve SwingCurve(const Swing& swing, int bone, float amount, float seconds) {
  const Vec2 rest(swing.property == "scale" || swing.property == "alpha" ? 1 : 0);
  RigSource::Curve curve{swing.property, bone};
  const size_t count = swing.stops.size();
  for (size_t i = 0; i <= count; ++i)
    curve.keys.push_back({seconds * i / count, rest + swing.stops[i % count] * amount});
  return curve;
}

}  // namespace

std::vector<RigSource::Curve> EntranceCurves(const Element& element, int bone, float start) {
  const std::string entrance = element.Get("enter", "fade");
  const float end = start + kEntranceSeconds;
  // A fade takes the full 0.8 s; other entrances are opaque halfway, so that the rest of the
  // movement is seen. Starting at 0.2 s, a slide is solid at 0.6 s and a fade at 1 s.
  const float solid = entrance == "fade" ? end : (start + end) / 2;
  std::vector<RigSource::Curve> curves = {{"alpha", bone, {{start, Vec2(0)}, {solid, Vec2(1)}}}};
  if (const auto slide = kSlides.find(entrance); slide != kSlides.end()) {
    curves.push_back({"move", bone, {{start, slide->second}, {end, Vec2(0), "outCubic"}}});
  } else if (entrance == "grow") {
    curves.push_back({"scale", bone, {{start, Vec2(0.2f)}, {end, Vec2(1), "outBack"}}});
  } else if (entrance != "fade") {
    element.Fail("no entrance '" + entrance + "'");
  }
  return curves;
}

std::vector<RigSource::Curve> LoopCurves(const Element& element, int bone, bool mirrored, float phase) {
  const std::string loop = element.Get("loop");
  const float amount = element.Number("amount", 1), speed = element.Number("speed", 1);
  if (speed <= 0) element.Fail("the speed must be above zero");
  // Mirrored art turns the other way, so that two sides move as reflections; moves, scales and
  // alpha keep their sign.
  const float turn = mirrored ? -amount : amount;
  if (loop == "spin") {
    // For a spin the amount gives just the direction, and the phase has no effect. At speed 2 a
    // full circle takes 20 s.
    const Vec2 circle(turn < 0 ? -360 : 360);
    return {{"rotate", bone, {{0, Vec2(0)}, {kSpinSeconds / speed, circle, "linear"}}}};
  }

  std::vector<RigSource::Curve> curves;
  for (const Swing& swing : kSwings) {
    if (swing.loop != loop) continue;
    const float seconds = swing.seconds / speed;
    curves.push_back(SwingCurve(swing, bone, swing.property == "rotate" ? turn : amount, seconds));
    curves.back().headStart = phase * seconds;
  }
  if (curves.empty()) element.Fail("no loop '" + loop + "'");
  return curves;
}

}  // namespace content
