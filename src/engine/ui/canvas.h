#pragma once

#include <string_view>

#include "engine/scene/behaviour.h"

namespace engine {

/// Back to front.
enum class SortingLayer { Default, CoinDefault, Guide, Line, Dialog, Message, CoinFly, Transition };

/// Throws for an unknown name.
SortingLayer SortingLayerNamed(std::string_view name);

/// Makes the graphics at and below its object visible, in tree order. The topmost canvas of a tree, and any
/// that overrides sorting, is drawn as a whole by layer and order; disabling one hides what is below it.
class Canvas final : public Component {
 public:
  SortingLayer sortingLayer = SortingLayer::Default;
  int sortingOrder = 0;
  bool overrideSorting = false;

  void Describe(Fields& fields) override;
};

/// Lets the graphics of its object's canvas take touches. Each canvas that is sorted on its own needs one.
class GraphicRaycaster final : public Component {};

/// Stretches its object over the screen, in design units.
class CanvasScaler : public Component {
 public:
  Vec2 referenceResolution{720, 1280};
  /// From 0, where the width is kept, to 1, where the height is.
  float matchWidthOrHeight = 0.5f;

  void Fit();
  void Describe(Fields& fields) override;

 protected:
  void OnAttached() override { Fit(); }
  void OnEnable() override { Fit(); }
};

/// Fades, tints or switches off touches for everything at and below its object.
class CanvasGroup final : public Component {
 public:
  bool interactable = true;
  bool blocksRaycasts = true;
  Color tint;

  float alpha() const { return tint.a; }
  void set_alpha(float alpha) { tint.a = alpha; }

  void Describe(Fields& fields) override;
};

/// Keeps its object, a child of a screen-filling one, to the screen's safe area.
class SafeArea : public Component {
 protected:
  void OnAttached() override;
};

}  // namespace engine
