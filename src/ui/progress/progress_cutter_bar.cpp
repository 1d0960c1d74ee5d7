/*
 * UpdateProgress starts a routine that, a frame later, compares the target with the fraction held
 * by the cutter image and tweens the cut towards it. The image is the only record of the current
 * progress. While the tween runs, the percentage replaces any text that was passed in.
 */
#include "ui/progress/progress_cutter_bar.h"

#include <algorithm>

#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "ui/progress/bar_children.h"
#include "ui/progress/progress_cutter_image.h"

using namespace engine;

void ProgressCutterBar::Describe(Fields& fields) {
  fields("canReduce", canReduce)("resetProgress", resetProgress)("startProgress", startProgress);
}

void ProgressCutterBar::Awake() {
  _progressImg = BarChildren::Find<ProgressCutterImage>(*this, BarChildren::kImage);
  _progressImg->SetProgress(startProgress);
}

void ProgressCutterBar::UpdateProgress(float progress, float time, std::string_view text,
                                       Callback<> onProgressComplete) {
  SetText(text);
  StartRoutine(Progress(progress, time, std::move(onProgressComplete)));
}

Routine ProgressCutterBar::Progress(float progress, float time, Callback<> onProgressComplete) {
  co_await NextFrame();
  progress = std::clamp(progress, 0.f, 1.f);
  const float current = _progressImg->GetProgress();
  // `current` is what is drawn now, not the last target: while a move from 0.2 to 0.8 stands at
  // 0.4, a target of 0.5 is accepted. A refusal leaves the running tween alone.
  if (!canReduce && progress < current) co_return;

  const auto show = [this](float value) {
    _progressImg->SetProgress(value);
    // The cast cuts off decimals, so 0.999 reads "99%" and "100%" appears only when the bar is
    // full.
    SetText(std::to_string(static_cast<int>(value * 100)) + "%");
  };
  _tween.Kill();
  _tween = tween::Value(this, resetProgress ? 0 : current, progress, time, show).SetEase(Ease::Linear);
  if (progress == 1) _tween.OnComplete(onProgressComplete);
}

void ProgressCutterBar::SetText(std::string_view text) {
  if (const auto label = BarChildren::Find<Text>(*this, BarChildren::kText)) label->SetText(text);
}
