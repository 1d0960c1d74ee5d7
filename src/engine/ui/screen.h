#pragma once

#include "engine/base/math.h"

/// The phone's screen, in pixels from the bottom left corner, and the one camera, which shows `kWorldHeight`
/// world units from top to bottom with the origin in the middle.
namespace engine::Screen {

inline constexpr float kWorldHeight = 10;

/// Set before the first frame. A window that is resized later shows the same screen, scaled.
void Configure(Vec2 size, Insets unsafeEdges = {});

Vec2 size();
/// The part that no notch or rounded corner covers.
Rect safeArea();
/// What the camera sees, in world units.
Rect worldRect();

Vec2 ToWorld(Vec2 pixel);
Vec2 FromWorld(Vec2 world);

}  // namespace engine::Screen
