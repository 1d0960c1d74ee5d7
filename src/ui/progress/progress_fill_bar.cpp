/*
 * The image's fill amount is the only record of progress: Refuses compares with it, and both the
 * animated and the immediate path write to it. A text passed along is shown even if the move
 * itself is refused.
 */
#include "ui/progress/progress_fill_bar.h"

#include <algorithm>

#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "ui/progress/bar_children.h"

using namespace engine;

void ProgressFillBar::UpdateProgress(float progress, float time, float delay,
                                     const std::optional<std::string>& text,
                                     Callback<bool> onProgressComplete) {
  if (text) SetText(*text);
  Progress(progress, time, delay, std::move(onProgressComplete));
}

void ProgressFillBar::Progress(float progress, float time, float delay, Callback<bool> onProgressComplete) {
  // Clamping turns an input of 1.2 into exactly 1, which the test for a full bar in the completion
  // callback relies on.
  progress = std::clamp(progress, 0.f, 1.f);
  // A refusal returns without calling `onProgressComplete` and leaves a running tween alone.
  if (Refuses(progress)) return;
  const auto fill = [image = Ref(progressImg())](float amount) { image->set_fillAmount(amount); };
  _tween.Kill();
  // Starting from the amount drawn now lets a new move take over from an interrupted one without a
  // jump.
  _tween = tween::Value(this, progressImg().fillAmount(), progress, time, fill)
               .SetDelay(delay)
               .OnComplete({this, [=] { onProgressComplete(progress == 1); }});
}

void ProgressFillBar::SetProgress(float progress, const std::optional<std::string>& text) {
  if (text) SetText(*text);
  if (!Refuses(progress)) progressImg().set_fillAmount(progress);
}

void ProgressFillBar::SetText(std::string_view str) {
  if (const auto text = BarChildren::Find<Text>(*this, BarChildren::kText)) text->SetText(str);
}

// This child is required, unlike the text.
Image& ProgressFillBar::progressImg() const { return *BarChildren::Find<Image>(*this, BarChildren::kImage); }

bool ProgressFillBar::Refuses(float progress) const {
  // An equal amount is not refused, so repeating the current progress still runs the tween and its
  // callback.
  return !canReduce && progressImg().fillAmount() > progress;
}
