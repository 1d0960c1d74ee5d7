#pragma once

#include "engine/input/event_system.h"
#include "engine/scene/behaviour.h"

namespace engine {

/// Lets the player drag `content`, a child, about within this object's rectangle, with inertia and elastic
/// ends. Content that is smaller than the view rests against its top left corner. Add a `RectClip` to hide
/// what lies outside.
class ScrollView : public Behaviour, public DragHandler {
 public:
  Ref<Object> content;
  /// The directions in which the player can scroll.
  bool horizontal = false;
  bool vertical = true;
  bool inertia = true;
  bool elastic = true;
  /// Of the content, in design units a second.
  Vec2 velocity{0};

  Signal<> onBeginDrag, onEndDrag;
  /// With the normalized position, whenever the content has moved.
  Signal<Vec2> onValueChanged;

  bool isDragging() const { return _dragging; }
  /// From 0 at the left or the bottom end to 1 at the right or the top.
  Vec2 normalizedPosition() const;
  void set_horizontalNormalizedPosition(float position) { SetNormalized(0, position); }
  void set_verticalNormalizedPosition(float position) { SetNormalized(1, position); }

  bool AcceptsDrag(Vec2 direction) const override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(float notches) override;
  void Describe(Fields& fields) override;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void LateUpdate() override;

  Vec2 Axes() const { return {horizontal, vertical}; }
  /// The local positions of the content between which it fills the view.
  Rect Travel() const;
  Vec2 Overshoot(Vec2 position) const;
  void SetNormalized(int axis, float position);
  void Coast(float seconds);

  bool _dragging = false;
  Vec2 _dragged{0};  ///< Where the finger has put the content, before the ends resist.
  Vec2 _lastPosition{0};
};

}  // namespace engine
