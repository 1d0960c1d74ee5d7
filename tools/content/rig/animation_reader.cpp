/*
 * Turns an animation element into curves of timed keys on the bones of a rig. Bones are looked up
 * by name and stored as indices, and a base animation is sought among those already in the rig.
 * The caller therefore completes the bones first, then adds animations one at a time, a base
 * before those that start from it.
 */
#include "content/rig/animation_reader.h"

#include <algorithm>

#include "content/base/strings.h"
#include "engine/tween/ease.h"

namespace content {
namespace {

/// "time:value[:ease]". One number will do for a scale.
RigSource::Key ReadKey(const std::string& text, const Element& curve) {
  // On a scale curve "0.5:1.2:outBack" gives time 0.5, value (1.2, 1.2) and ease outBack. A move
  // needs two numbers, a rotate or alpha exactly one. Without a third field the ease comes from
  // the curve's attribute, and failing that from the key's default.
  const std::vector<std::string> fields = Split(text, ":");
  const bool complete = fields.size() == 2 || fields.size() == 3;
  const auto time = complete ? ParseNumber(fields[0]) : std::nullopt;
  const auto values = complete ? ParseNumbers(fields[1]) : std::nullopt;
  const size_t fewest = curve.name == "move" ? 2 : 1;
  const size_t most = curve.name == "scale" ? 2 : fewest;
  if (!time || !values || values->size() < fewest || values->size() > most) {
    curve.Fail("'" + text + "' is not a key of <" + curve.name + ">");
  }
  RigSource::Key key{*time, {values->front(), values->back()}};
  key.ease = fields.size() == 3 ? fields[2] : curve.Get("ease", key.ease);
  if (!engine::ParseEase(key.ease)) curve.Fail("no ease '" + key.ease + "'");
  return key;
}

RigSource::Curve ReadCurve(const Element& element, const RigSource& rig) {
  if (element.name != "move" && element.name != "rotate" && element.name != "scale" &&
      element.name != "alpha") {
    element.Fail("an animation holds only <move>, <rotate>, <scale> and <alpha>");
  }
  const auto bone = std::ranges::find(rig.bones, element.Require("bone"), &RigSource::Bone::name);
  if (bone == rig.bones.end()) element.Fail("no bone '" + element.Get("bone") + "'");

  RigSource::Curve curve{element.name, static_cast<int>(bone - rig.bones.begin())};
  for (const std::string& key : Split(element.Require("keys"), " \t\n"))
    curve.keys.push_back(ReadKey(key, element));
  // Two keys may share a time; a step back fails.
  if (curve.keys.empty() || !std::ranges::is_sorted(curve.keys, {}, &RigSource::Key::time)) {
    element.Fail("keys must come in order of time");
  }
  return curve;
}

const RigSource::Animation* Find(const RigSource& rig, const std::string& name) {
  const auto found = std::ranges::find(rig.animations, name, &RigSource::Animation::name);
  return found == rig.animations.end() ? nullptr : &*found;
}

}  // namespace

RigSource::Animation ReadAnimation(const Element& element, const RigSource& rig) {
  RigSource::Animation animation;
  if (element.Has("from")) {
    const RigSource::Animation* base = Find(rig, element.Get("from"));
    if (!base) element.Fail("no animation '" + element.Get("from") + "' before this one");
    animation = *base;
  }
  animation.name = element.Require("name");
  if (Find(rig, animation.name)) element.Fail("a second animation '" + animation.name + "'");
  // Without a base the default is 0, so a missing duration fails below.
  animation.duration = element.Number("duration", animation.duration);
  if (animation.duration <= 0) element.Fail("an animation needs a duration above zero");

  for (const Element& child : element.children) {
    const RigSource::Curve curve = ReadCurve(child, rig);
    // A curve replaces the one for the same bone and property, whether copied from the base or
    // read earlier from this element, so at most one remains.
    std::erase_if(animation.curves, [&](const RigSource::Curve& inherited) {
      return inherited.bone == curve.bone && inherited.property == curve.property;
    });
    animation.curves.push_back(curve);
  }
  return animation;
}

}  // namespace content
