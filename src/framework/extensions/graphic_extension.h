#pragma once

#include <algorithm>

#include "engine/input/event_system.h"
#include "engine/ui/graphic.h"
#include "framework/extensions/color_extension.h"

namespace BaseFramework {

/// Each takes a pointer or `Ref` to a graphic, does nothing with a missing one, and returns it.
namespace GraphicExtension {

auto Color(auto self, engine::Color color) {
  if (self) self->set_color(color);
  return self;
}

auto ColorAlpha(auto self, float a) {
  return self ? Color(self, ColorExtension::NewA(self->color(), a)) : self;
}
auto ColorRed(auto self, float r) {
  return self ? Color(self, ColorExtension::NewR(self->color(), r)) : self;
}
auto ColorGreen(auto self, float g) {
  return self ? Color(self, ColorExtension::NewG(self->color(), g)) : self;
}
auto ColorBlue(auto self, float b) {
  return self ? Color(self, ColorExtension::NewB(self->color(), b)) : self;
}

}  // namespace GraphicExtension

namespace ImageExtension {

auto FillAmount(auto self, float fillAmount) {
  if (self) self->set_fillAmount(fillAmount);
  return self;
}

}  // namespace ImageExtension

namespace EventSystemExtension {

/// Whether a touch at this screen position would meet `uiObject`, in front or not; with none, anything at
/// all. Never while the event system is switched off.
inline bool IsPointerOverUIObject(engine::Vec2 inputPosition, const engine::Object* uiObject = nullptr) {
  if (!engine::EventSystem::enabled()) return false;
  const auto hits = engine::EventSystem::RaycastAll(inputPosition);
  return uiObject ? std::ranges::count(hits, uiObject) > 0 : !hits.empty();
}

}  // namespace EventSystemExtension
}  // namespace BaseFramework
