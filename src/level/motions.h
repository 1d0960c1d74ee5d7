#pragma once

#include "engine/scene/object.h"
#include "engine/tween/tween.h"

/// Small movements that several of the level's views share. Each leaves its object at rest, however it ends.
namespace Motions {

/// A short shake of the head: "you have that one already".
engine::Tween Wobble(engine::Object& object, engine::Callback<> onEnd = {});
/// Shrinks a little and swells again until it is killed: "something is waiting here".
engine::Tween Breathe(engine::Object& object);
/// Springs from nothing to its present scale.
engine::Tween PopIn(engine::Object& object);
/// Shrinks to nothing, and stays so.
engine::Tween PopOut(engine::Object& object);

}  // namespace Motions

/// The world position of the middle of an object's rectangle.
inline engine::Vec2 CenterOf(const engine::Object& object) { return object.worldBounds().center(); }
