#pragma once

#include "engine/scene/behaviour.h"

namespace engine {

class Painter;

/// Something drawn in its object's rectangle, under a canvas. Touches pass through it unless it is a
/// `raycastTarget`.
class Graphic : public Behaviour {
 public:
  const Color& color() const { return _color; }
  void set_color(Color color) { _color = color; }
  float alpha() const { return _color.a; }
  void set_alpha(float alpha) { _color.a = alpha; }

  bool raycastTarget() const { return _raycastTarget; }
  void set_raycastTarget(bool target) { _raycastTarget = target; }

  /// Draws in world units. `tint` is the colour with what groups and pressed buttons above add to it.
  virtual void Draw(Painter& painter, const Color& tint) = 0;

  /// The size its object takes when a template gives none.
  virtual Vec2 NaturalSize() const { return Vec2(0); }
  /// The size it would like when it may be `width` wide, which a `SizeFitter` gives it.
  virtual Vec2 PreferredSize(float /*width*/) { return NaturalSize(); }

  void Describe(Fields& fields) override;

 private:
  Color _color;
  bool _raycastTarget = false;
};

/// Hides, and shields from touches, whatever of its object's descendants lies outside it. A canvas that
/// overrides sorting escapes it.
class Clipper : public Component {
 public:
  virtual void Push(Painter& painter) = 0;
  virtual void Pop(Painter& painter) = 0;
};

/// Takes touches in its rectangle and draws nothing.
class TouchArea : public Graphic {
 public:
  TouchArea() { set_raycastTarget(true); }

  /// Makes `object` take touches, through its own graphic if it has one.
  static void Provide(Object& object);

  void Draw(Painter&, const Color&) override {}
};

}  // namespace engine
