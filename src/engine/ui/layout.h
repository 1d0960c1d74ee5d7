#pragma once

#include <cstddef>

#include "engine/scene/behaviour.h"

namespace engine {

/// Arranges everything at and below `object` now, for code that needs the result within this frame.
void RebuildLayout(Object& object);

/// Places its object's active children, keeping their sizes. It does so again only when they, or its own
/// rectangle, change, so a child may be tweened away from its place in between.
class LayoutGroup : public Behaviour {
 public:
  Insets padding;
  /// Where the children gather when there is room to spare, as fractions across and up.
  Vec2 alignment{0.5f};

  /// What the children need, with the padding.
  Vec2 PreferredSize() const { return ContentSize() + padding.total(); }
  void Arrange();
  void Describe(Fields& fields) override;

 protected:
  virtual Vec2 ContentSize() const = 0;
  /// `area` is what `ContentSize` asked for, in this object's space.
  virtual void Place(const Rect& area) = 0;

  static void Put(Object& child, const Rect& cell);

 private:
  void Layout() override { Arrange(); }

  std::size_t _arranged = 0;
};

/// Children one after another along an axis.
class LinearLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;

  void Describe(Fields& fields) override;

 protected:
  explicit LinearLayoutGroup(int axis) : _axis(axis) {}

  Vec2 ContentSize() const override;
  void Place(const Rect& area) override;

 private:
  int _axis;
};

/// Left to right.
class HorizontalLayoutGroup : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

/// Top to bottom.
class VerticalLayoutGroup : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

/// Children centred in equal cells, row by row. A short last row follows the alignment.
class GridLayoutGroup : public LayoutGroup {
 public:
  Vec2 cellSize{100};
  Vec2 spacing{0};
  int columns = 1;

  void Describe(Fields& fields) override;

 protected:
  Vec2 ContentSize() const override;
  void Place(const Rect& area) override;

 private:
  int ActiveCount() const;
};

/// Sizes its object to what its layout group or, failing that, its graphic prefers.
class SizeFitter : public Behaviour {
 public:
  bool horizontal = false;
  bool vertical = false;
  Vec2 minSize{0};

  /// True when the size changed.
  bool Fit();
  void Describe(Fields& fields) override;

 private:
  void Layout() override;
};

}  // namespace engine
