/*
 * Runs the home screen's small animations. The looping ones are started once in Awake and then go
 * on by themselves, while the glow is placed afresh on every Update from the fill of the bar's
 * image.
 */
#include "core/home/home_effects.h"

#include "engine/fx/image_effect.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "ui/progress/progress_fill_bar.h"

using namespace engine;

namespace {

constexpr float kBarSeconds = 0.5f;
constexpr float kLoadingShineSeconds = 1.5f;
constexpr float kGleamSeconds = 1;
constexpr float kGleamRestSeconds = 5;

}  // namespace

void LoadingContent::Awake() {
  const auto shine = [this](float value) {
    titleShiny->shine = value;
    // Turns the shine from 40, through 90 at the half, to 140 as it crosses.
    titleShiny->shineRotation = value * 100 + 40;
  };
  tween::Value(this, 0, 1, kLoadingShineSeconds, shine).SetEase(Ease::Linear).SetLoops(Tween::kForever);
}

void LoadingContent::UpdateProgress(float v, Callback<bool> OnLoadFinish) {
  progressBar->Progress(v, kBarSeconds, 0, std::move(OnLoadFinish));
}

void LoadingContent::Describe(Fields& fields) {
  fields("titleShiny", titleShiny)("progressBar", progressBar);
}

void LoadingProgressEffect::Update() {
  effectObj->SetActive(image->fillAmount() < 1);
  // The fill is the blend weight: at 0.25 the glow stands a quarter of the way from start to end.
  effectObj->set_position(glm::mix(startPosition->position(), endPosition->position(), image->fillAmount()));
}

void LoadingProgressEffect::Describe(Fields& fields) {
  fields("startPosition", startPosition)("endPosition", endPosition)("effectObj", effectObj)("image", image);
}

void HomeTitle::Awake() {
  // The shine takes one second; the brightness rises during it and falls in the next. With five
  // seconds of rest, a round lasts seven.
  Sequence(this)
      .Append(tween::Value(this, 0, 1, kGleamSeconds, [this](float value) { uiShiny->shine = value; }))
      .Join(tween::Value(this, 0, 1, kGleamSeconds, [this](float value) { uiShiny->brightness = value; })
                .SetLoops(2, LoopType::Yoyo))
      .AppendInterval(kGleamRestSeconds)
      .SetLoops(Tween::kForever)
      .SetDelay(kGleamSeconds);
}

void HomeTitle::Describe(Fields& fields) { fields("uiShiny", uiShiny); }

void Drift::Awake() {
  // The goal is fixed here from the place held at Awake, so the object must be in position by
  // then. `seconds` is the time one way.
  tween::AnchorPos(object(), object().anchoredPosition() + offset, seconds)
      .SetEase(Ease::InOutSine)
      .SetLoops(Tween::kForever, LoopType::Yoyo);
}
