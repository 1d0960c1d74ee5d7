#pragma once

#include "engine/scene/rect_transform.h"

/// Anchors and pivots by name. Nothing happens to a missing rectangle, and a value that is no preset means
/// the centre.
namespace BaseFramework::UI::LayoutUtil {

// clang-format off
enum class LayoutAnchorType {
  TopLeft,     TopCenter,     TopRight,     TopStretch,
  MiddleLeft,  MiddleCenter,  MiddleRight,  MiddleStretch,
  BottomLeft,  BottomCenter,  BottomRight,  BottomStretch,
  StretchLeft, StretchCenter, StretchRight, Stretch,
};

enum class LayoutPivotType {
  LeftTop,   LeftCenter,  LeftBottom,
  CenterTop, Center,      CenterBottom,
  RightTop,  RightCenter, RightBottom,
};
// clang-format on

void ChangeAnchors(engine::RectTransform* rect, engine::Vec2 min, engine::Vec2 max);
void ChangeAnchors(engine::RectTransform* rect, LayoutAnchorType anchor);
void ChangePivot(engine::RectTransform* rect, engine::Vec2 pivot);
void ChangePivot(engine::RectTransform* rect, LayoutPivotType pivot);
LayoutPivotType GetAdjustPivotFromAnchor(LayoutAnchorType anchor);
void ChangeAnchorAndPivot(engine::RectTransform* rect, LayoutAnchorType anchor);
void ChangeAnchorAndPivot(engine::RectTransform* rect, LayoutAnchorType anchor, LayoutPivotType pivot);

}  // namespace BaseFramework::UI::LayoutUtil
