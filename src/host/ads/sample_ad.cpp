#include "host/ads/sample_ad.h"

#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"

namespace host {

void SampleAd::Describe(engine::Fields& fields) { fields.Action("OnClick", this, &SampleAd::OnClick); }

void BannerAd::Describe(engine::Fields& fields) {
  SampleAd::Describe(fields);
  fields("strip", strip);
}

void BannerAd::Place(bool atTop, float offset) {
  const float edge = atTop ? 1 : 0;
  engine::RectTransform::Placement placement = strip->placement();
  placement.anchorMin.y = placement.anchorMax.y = placement.pivot.y = edge;
  placement.anchoredPosition.y = atTop ? -offset : offset;
  strip->set_placement(placement);
}

void FullScreenAd::Describe(engine::Fields& fields) {
  SampleAd::Describe(fields);
  fields("seconds", seconds)("progress", progress)("secondsLeft", secondsLeft);
  fields("playing", playing)("finished", finished).Optional("skipButton", skipButton);
  fields.Action("Close", this, &FullScreenAd::Close);
}

void FullScreenAd::Awake() { engine::Input::CoverWith(*this); }

void FullScreenAd::Update() {
  if (_played < seconds) Play();
  if (engine::Input::backPressedOnCover() && (skipButton || _played >= seconds)) Close();
}

void FullScreenAd::Play() {
  _played += engine::Time::unscaledDeltaTime();
  progress->set_fillAmount(_played / seconds);
  secondsLeft->SetText(std::to_string(static_cast<int>(std::ceil(seconds - _played))));
  if (_played < seconds) return;
  playing->SetActive(false);
  finished->SetActive(true);
  if (skipButton) onCompleted();
}

void FullScreenAd::Close() {
  if (std::exchange(_isClosed, true)) return;
  set_enabled(false);
  object().Destroy();
  onClosed();
}

}  // namespace host
