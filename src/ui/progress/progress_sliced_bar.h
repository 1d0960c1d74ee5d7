#pragma once

#include <vector>

#include "ui/progress/width_bar.h"

/// A bar whose sliced image is hidden while it would be narrower than `contentMinWidth`.
class ProgressSlicedBar : public WidthBar {
 public:
  /// `onProgressComplete` is told whether the bar ended full.
  void UpdateProgress(float progress, float time, std::optional<std::string> text = {},
                      engine::Callback<bool> onProgressComplete = {});
  void SetProgress(float progress);
  /// The right ends of `count` equal parts of the full width, for placing markers.
  std::vector<engine::Vec2> GetPositons(int count) const;

 private:
  void Awake() override { Init(); }

  /// Shows or hides the image for this progress, and gives its width unless the move is refused.
  std::optional<float> PrepareFor(float progress);
};
