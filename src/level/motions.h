#pragma once

#include "engine/scene/object.h"
#include "engine/tween/tween.h"

/// Small movements that several of the level's views share. The first three leave their object at rest,
/// however they end.
namespace Motions {

/// A short shake of the head: "you have that one already".
engine::Tween Wobble(engine::Object& object, engine::Callback<> onEnd = {});
/// Shrinks a little and swells again until it is killed: "something is waiting here".
engine::Tween Breathe(engine::Object& object);
/// Springs from nothing to its present scale.
engine::Tween PopIn(engine::Object& object);
/// Shrinks to nothing, and stays so.
engine::Tween PopOut(engine::Object& object);
/// Slides a button of the right menu to its place, or out beyond the edge of the screen.
engine::Tween SlideAtEdge(engine::Object& object, bool toShown);

}  // namespace Motions

/// The world position of the middle of an object's rectangle.
inline engine::Vec2 CenterOf(const engine::Object& object) { return object.worldBounds().center(); }
