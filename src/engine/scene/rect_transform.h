#pragma once

#include "engine/base/math.h"

namespace engine {

/// Where an object is and how large: a rectangle hung from anchors on its parent's rectangle, then turned and
/// scaled about its pivot. Y points up. Local values are in the parent's units (design units, under a
/// canvas); `position` and the other world values are in the camera's.
class RectTransform {
 public:
  /// What a template or a copy sets.
  struct Placement {
    Vec2 anchorMin{0.5f}, anchorMax{0.5f};  ///< Fractions of the parent's rectangle.
    Vec2 pivot{0.5f};                       ///< A fraction of this rectangle.
    Vec2 anchoredPosition{0};               ///< Of the pivot, from the anchors.
    Vec2 sizeDelta{0};                      ///< The size, less the distance between the anchors.
    Vec2 scale{1};
    float rotation = 0;  ///< Degrees, counter-clockwise.
    bool operator==(const Placement&) const = default;
  };

  const Placement& placement() const { return _placement; }
  void set_placement(const Placement& placement);

  Vec2 anchorMin() const { return _placement.anchorMin; }
  Vec2 anchorMax() const { return _placement.anchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 pivot() const { return _placement.pivot; }
  void set_pivot(Vec2 pivot) { Set(_placement.pivot, pivot); }
  Vec2 anchoredPosition() const { return _placement.anchoredPosition; }
  void set_anchoredPosition(Vec2 position) { Set(_placement.anchoredPosition, position); }
  Vec2 sizeDelta() const { return _placement.sizeDelta; }
  void set_sizeDelta(Vec2 size) { Set(_placement.sizeDelta, size); }
  Vec2 localScale() const { return _placement.scale; }
  void set_localScale(Vec2 scale) { Set(_placement.scale, scale); }
  void set_localScale(float scale) { set_localScale(Vec2(scale)); }
  float localRotation() const { return _placement.rotation; }
  void set_localRotation(float degrees) { Set(_placement.rotation, degrees); }

  /// The bottom left corner from the lower anchor, and the top right corner from the upper one.
  Vec2 offsetMin() const { return anchoredPosition() - sizeDelta() * pivot(); }
  Vec2 offsetMax() const { return offsetMin() + sizeDelta(); }
  void SetOffsets(Vec2 min, Vec2 max);

  /// The rectangle in its own space, whose origin is the pivot.
  const Rect& rect() const { return Resolved().rect; }
  Vec2 size() const { return rect().size(); }
  void set_size(Vec2 size);

  /// The pivot, from the parent's pivot.
  Vec2 localPosition() const { return AnchorPoint() + anchoredPosition(); }
  void set_localPosition(Vec2 position) { set_anchoredPosition(position - AnchorPoint()); }

  const Affine& localToWorld() const { return Resolved().toWorld; }
  Vec2 position() const { return localToWorld().origin; }
  void set_position(Vec2 world);
  float rotation() const;
  void set_rotation(float degrees);
  Vec2 lossyScale() const;
  Vec2 TransformPoint(Vec2 local) const { return localToWorld() * local; }
  Vec2 InverseTransformPoint(Vec2 world) const { return localToWorld().Inverse() * world; }
  Rect worldBounds() const { return localToWorld().Bounds(rect()); }
  bool ContainsWorldPoint(Vec2 world) const;

 protected:
  ~RectTransform() = default;

  virtual const RectTransform* parentTransform() const = 0;
  virtual void InvalidateChildren() = 0;
  void Invalidate();

 private:
  struct Cache {
    Rect rect;
    Affine toWorld;
  };

  template <class T>
  void Set(T& field, const T& value) {
    if (field == value) return;
    field = value;
    Invalidate();
  }

  const Cache& Resolved() const {
    if (_stale) Resolve();
    return _cache;
  }
  void Resolve() const;
  Rect ParentRect() const;
  Vec2 AnchorSpan() const { return ParentRect().size() * (anchorMax() - anchorMin()); }
  Vec2 AnchorPoint() const { return ParentRect().At(glm::mix(anchorMin(), anchorMax(), pivot())); }

  Placement _placement;
  mutable Cache _cache;
  mutable bool _stale = true;
};

}  // namespace engine
