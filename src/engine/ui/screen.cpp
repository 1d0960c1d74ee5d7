/*
 * Holds the screen's size and insets as shared state and converts between pixels and world units
 * by one scale.
 */
#include "engine/ui/screen.h"

namespace engine::Screen {
namespace {

Vec2 screenSize{720, 1280};
Insets unsafe;

float UnitsPerPixel() { return kWorldHeight / screenSize.y; }

}  // namespace

void Configure(Vec2 size, Insets unsafeEdges) {
  screenSize = size;
  unsafe = unsafeEdges;
}

Vec2 size() { return screenSize; }
Rect safeArea() { return unsafe.Shrink({Vec2(0), screenSize}); }
Rect worldRect() { return Rect::Around(Vec2(0), screenSize * UnitsPerPixel()); }
// At 720 by 1280, pixel (720, 1280) gives (360, 640) * 10 / 1280 = (2.8125, 5).
Vec2 ToWorld(Vec2 pixel) { return (pixel - screenSize / 2.f) * UnitsPerPixel(); }
Vec2 FromWorld(Vec2 world) { return world / UnitsPerPixel() + screenSize / 2.f; }

}  // namespace engine::Screen
