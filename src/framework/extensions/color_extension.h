#pragma once

#include <algorithm>
#include <string_view>

#include "engine/base/math.h"

namespace BaseFramework::ColorExtension {

using engine::Color;

constexpr Color NewR(Color self, float r) { return {r, self.g, self.b, self.a}; }
constexpr Color NewG(Color self, float g) { return {self.r, g, self.b, self.a}; }
constexpr Color NewB(Color self, float b) { return {self.r, self.g, b, self.a}; }
constexpr Color NewA(Color self, float a) { return self.WithAlpha(a); }

/// Both blend by `t` clamped to 0..1.
constexpr Color Tint(Color from, Color to, float t) {
  return engine::Lerp(from, to, std::clamp(t, 0.f, 1.f));
}
constexpr Color Fade(Color self, float a, float t) { return Tint(self, NewA(self, a), t); }

/// Reads RGB, RGBA, RRGGBB or RRGGBBAA, bare or after "#" or "0x". Anything else warns and gives the default.
Color ToColor(std::string_view self, Color defaultVale = {});

}  // namespace BaseFramework::ColorExtension
