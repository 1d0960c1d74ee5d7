/*
 * Fits UI canvases to the screen and describes their fields. CanvasScaler works out a size and
 * scale from the screen, SafeArea anchors its object to the usable part of it, and layer names are
 * turned into enum values.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/ui/screen.h"

namespace engine {
namespace {

// A name's position becomes its enum value, Dialog being 4, so names and enum must change
// together.
constexpr std::string_view kLayerNames = "Default CoinDefault Guide Line Dialog Message CoinFly Transition";

}  // namespace

SortingLayer SortingLayerNamed(std::string_view name) {
  const auto names = SplitList(kLayerNames);
  const auto found = std::ranges::find(names, name);
  if (found == names.end()) throw std::invalid_argument("there is no sorting layer " + std::string(name));
  return static_cast<SortingLayer>(found - names.begin());
}

void Canvas::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Choice("layer", sortingLayer, kLayerNames)("order", sortingOrder)("overrideSorting",
                                                                           overrideSorting);
}

void CanvasScaler::Fit() {
  const Vec2 ratio = Screen::size() / referenceResolution;
  // Blends the two ratios by their logarithms: 4 and 1 at match 0.5 give 2, where a plain average
  // gives 2.5. Match 0 follows the width, 1 the height.
  const float pixelsPerUnit = std::exp2(Lerp(std::log2(ratio.x), std::log2(ratio.y), matchWidthOrHeight));
  const Vec2 size = Screen::size() / pixelsPerUnit;
  // This scale makes the canvas kWorldHeight world units high, whatever its own size.
  object().set_placement({.sizeDelta = size, .scale = Vec2(Screen::kWorldHeight / size.y)});
}

void CanvasScaler::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("referenceResolution", referenceResolution)("match", matchWidthOrHeight);
}

void CanvasGroup::Describe(Fields& fields) {
  Component::Describe(fields);
  // The alpha entry is a component of tint, so both entries reach the same value.
  fields("tint", tint)("alpha", tint.a)("interactable", interactable)("blocksRaycasts", blocksRaycasts);
}

void SafeArea::OnAttached() {
  // Anchors are shares of the screen: a safe area from 100 to 1900 on a height of 2000 gives 0.05
  // and 0.95.
  object().SetAnchors(Screen::safeArea().min / Screen::size(), Screen::safeArea().max / Screen::size());
  object().SetOffsets(Vec2(0), Vec2(0));
}

}  // namespace engine
