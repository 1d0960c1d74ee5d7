/*
 * Turns presets into numbers by reading enum values as grid positions: anchors run in rows of
 * four, pivots in columns of three. The order of both enums must therefore match the tables.
 */
#include "ui/widgets/layout_util.h"

using engine::RectTransform;
using engine::Vec2;

namespace BaseFramework::UI::LayoutUtil {
namespace {

/// Where a preset puts the anchors along one axis, and which of the three pivot places suits that.
struct Span {
  float min, max;
  int pivotPlace;
};

// Left, centre, right, stretch; `kDown` holds top, middle, bottom, stretch, with 1 at the top. A
// stretched axis takes the middle pivot.
constexpr Span kAcross[] = {{0, 0, 0}, {0.5f, 0.5f, 1}, {1, 1, 2}, {0, 1, 1}};
constexpr Span kDown[] = {{1, 1, 0}, {0.5f, 0.5f, 1}, {0, 0, 2}, {0, 1, 1}};
constexpr int kAnchorsInRow = 4;
constexpr int kPivotsInColumn = 3;

std::pair<Span, Span> SpansOf(LayoutAnchorType anchor) {
  using enum LayoutAnchorType;
  // The range check keeps both indices inside the tables. BottomCenter is 9: column 1 and row 2,
  // so x is 0.5 and y is 0.
  const int preset = static_cast<int>(anchor >= TopLeft && anchor <= Stretch ? anchor : MiddleCenter);
  return {kAcross[preset % kAnchorsInRow], kDown[preset / kAnchorsInRow]};
}

}  // namespace

void ChangeAnchors(RectTransform* rect, Vec2 min, Vec2 max) {
  if (rect) rect->SetAnchors(min, max);
}

void ChangeAnchors(RectTransform* rect, LayoutAnchorType anchor) {
  const auto [x, y] = SpansOf(anchor);
  ChangeAnchors(rect, {x.min, y.min}, {x.max, y.max});
}

void ChangePivot(RectTransform* rect, Vec2 pivot) {
  if (rect) rect->set_pivot(pivot);
}

void ChangePivot(RectTransform* rect, LayoutPivotType pivot) {
  using enum LayoutPivotType;
  const int preset = static_cast<int>(pivot >= LeftTop && pivot <= RightBottom ? pivot : Center);
  // Only the first three entries are reached, where min equals max. RightTop is 6, giving x 1 and
  // y 1.
  ChangePivot(rect, {kAcross[preset / kPivotsInColumn].min, kDown[preset % kPivotsInColumn].min});
}

LayoutPivotType GetAdjustPivotFromAnchor(LayoutAnchorType anchor) {
  const auto [x, y] = SpansOf(anchor);
  // BottomStretch has places 1 and 2, and 1 * 3 + 2 is 5, CenterBottom.
  return static_cast<LayoutPivotType>(x.pivotPlace * kPivotsInColumn + y.pivotPlace);
}

void ChangeAnchorAndPivot(RectTransform* rect, LayoutAnchorType anchor) {
  ChangeAnchorAndPivot(rect, anchor, GetAdjustPivotFromAnchor(anchor));
}

void ChangeAnchorAndPivot(RectTransform* rect, LayoutAnchorType anchor, LayoutPivotType pivot) {
  ChangeAnchors(rect, anchor);
  ChangePivot(rect, pivot);
}

}  // namespace BaseFramework::UI::LayoutUtil
