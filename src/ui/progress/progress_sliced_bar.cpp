/*
 * Both ways of changing the bar wait until it is measured and then ask PrepareFor for a width.
 * UpdateProgress tweens to that width, while SetProgress applies it at once. If PrepareFor gives
 * none, the width stays and no callback is made.
 */
#include "ui/progress/progress_sliced_bar.h"

#include <algorithm>

#include "engine/text/text.h"
#include "engine/ui/image.h"

using namespace engine;

void ProgressSlicedBar::UpdateProgress(float progress, float time, std::optional<std::string> text,
                                       Callback<bool> onProgressComplete) {
  const auto update = [=, this] {
    if (text && _progressText) _progressText->SetText(*text);
    if (const auto width = PrepareFor(progress)) {
      AnimateTo(*width, time).OnComplete({this, [=] { onProgressComplete(progress >= 1); }});
    }
  };
  AfterInit({this, update});
}

void ProgressSlicedBar::SetProgress(float progress) {
  const auto set = [this, progress] {
    if (const auto width = PrepareFor(progress)) {
      // A tween left running would overwrite the new width at its next step.
      _tween.Kill();
      SetCurrentWidth(*width);
    }
  };
  AfterInit({this, set});
}

std::optional<float> ProgressSlicedBar::PrepareFor(float progress) {
  const float exact = std::clamp(progress, 0.f, 1.f) * _maxWidth;
  // With a full width of 200 and a `contentMinWidth` of 30, a progress of 0.1 gives 20, so the
  // image is hidden and the width is 0, while 0.2 gives 40 and is shown.
  const bool visible = exact >= contentMinWidth;
  _progressImg->set_enabled(visible);
  const float width = visible ? exact : 0;
  return Refuses(width) ? std::nullopt : std::optional(width);
}

std::vector<Vec2> ProgressSlicedBar::GetPositons(int count) const {
  std::vector<Vec2> positions;
  // Four parts of a width of 200 end at 50, 100, 150 and 200. A count of 0 skips the loop and
  // gives an empty list.
  for (int i = 1; i <= count; ++i) positions.emplace_back(_maxWidth / count * i, 0);
  return positions;
}
