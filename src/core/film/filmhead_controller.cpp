/*
 * Logs the film's showing and passes the end of its animation on to the caller's callback, while
 * each caption schedules its own fades from its Awake.
 */
#include "core/film/filmhead_controller.h"

#include "core/const/analytics.h"
#include "engine/rig/rig_graphic.h"
#include "engine/tween/tweens.h"
#include "framework/text/format.h"
#include "services/analytics/analytics_util.h"

using namespace engine;
using Const::Analytics::SCR_BACKGROUND_STORY;

namespace {

constexpr float kCaptionFadeSeconds = 0.3f;

}  // namespace

void FilmheadController::Play(Callback<> finishAction) {
  AnalyticsUtil::LogEvent(SCR_BACKGROUND_STORY::NAME,
                          BaseFramework::Format(SCR_BACKGROUND_STORY::SHOW_BACKGROUND_STORY, 1));
  // Stored before the subscription, as OnComplete calls it.
  _finishAction = std::move(finishAction);
  ani1->player().onComplete.Add(this, &FilmheadController::OnComplete);
}

void FilmheadController::Describe(Fields& fields) { fields("ani1", ani1); }

void FilmCaption::Awake() {
  Graphic& caption = *object().GetComponent<Graphic>();
  caption.set_alpha(0);
  tween::Fade(caption, 1, kCaptionFadeSeconds).SetDelay(from);
  // The fade ends at `until` rather than starting there: with 5 it runs from 4.7 to 5.
  if (until) tween::Fade(caption, 0, kCaptionFadeSeconds).SetDelay(*until - kCaptionFadeSeconds);
}
