/*
 * UpdateProgress waits until the bar is measured, then sets the label and calls Progress, which
 * turns the fraction into a width and starts the tween. Each step of the tween comes back through
 * SetCurrentWidth, which moves the particles along with the tip.
 */
#include "ui/progress/progress_bar.h"

#include <algorithm>

#include "engine/fx/particle_system.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "ui/progress/bar_children.h"

using namespace engine;

void ProgressBar::Describe(Fields& fields) {
  WidthBar::Describe(fields);
  fields("effectOffset", effectOffset);
}

void ProgressBar::Init() {
  WidthBar::Init();
  _progressEffect = BarChildren::Find<ParticleSystem>(*this, BarChildren::kEffect);
}

void ProgressBar::UpdateProgress(float progress, float time, std::string_view text,
                                 Callback<> onProgressComplete) {
  // The step may run a frame later, when the caller's string can be gone, so the label is copied.
  const auto update = [=, this, label = std::string(text)] {
    SetText(label);
    Progress(progress, time, onProgressComplete);
  };
  AfterInit({this, update});
}

void ProgressBar::SetText(std::string_view text) {
  if (!text.empty() && _progressText) _progressText->SetText(text);
}

void ProgressBar::Progress(float progress, float time, Callback<> onProgressComplete) {
  if (!_progressImg) Init();
  // With a full width of 200 and a `contentMinWidth` of 30, a progress of 0.1 gives 20 and is
  // widened to 30, as is a progress of 0.
  const float width = std::max<float>(std::clamp(progress, 0.f, 1.f) * _maxWidth, contentMinWidth);
  // A refused move starts no particles and calls nothing back, and a tween already running goes
  // on.
  if (Refuses(width)) return;
  if (_progressEffect) _progressEffect->Play();
  const auto finish = [=, this] {
    if (_progressEffect) _progressEffect->Stop();
    if (progress >= 1) onProgressComplete();
  };
  AnimateTo(width, time).OnComplete({this, finish});
}

void ProgressBar::SetCurrentWidth(float width) {
  WidthBar::SetCurrentWidth(width);
  if (!_progressEffect) return;
  _progressEffect->object().set_localPosition(_progressImg->object().localPosition() + Vec2(width, 0) +
                                              effectOffset);
}
