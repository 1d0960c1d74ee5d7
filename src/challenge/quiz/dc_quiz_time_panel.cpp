/*
 * Shows a question's remaining seconds and runs the countdown as a routine that wakes once a
 * second. The time left is worked out from the start time at each wake, so late wakes do not add
 * up. `_isTimeDowning` admits one countdown at a time, and both the natural end and a pause clear
 * it.
 */
#include "challenge/quiz/dc_quiz_time_panel.h"

#include <cmath>

#include "core/const/asset_bundle.h"
#include "engine/base/time.h"
#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "framework/text/format.h"
#include "ui/audio/sound_manager.h"

using namespace engine;

namespace QRN2::DC {

namespace {

constexpr int kUrgentSeconds = 3;
constexpr float kPulseScale = 1.4f;
constexpr float kPulseSeconds = 0.2f;
const Color kUrgentColor = Color::Hex(0xFF0000);

/// Rounded up, but not for the rounding error of a wait that ended on the second.
int WholeSeconds(double seconds) { return static_cast<int>(std::ceil(seconds - 1e-4)); }

}  // namespace

double DCQuizTimePanel::left() const { return _time - (Time::time() - _startTime); }

void DCQuizTimePanel::ShowTime(double seconds) {
  timeText->SetText(BaseFramework::Format("{0}s", WholeSeconds(seconds)));
  timeText->set_color(WholeSeconds(seconds) <= kUrgentSeconds ? kUrgentColor : _normalColor);
}

void DCQuizTimePanel::StartTimeDown(Callback<> onFinish, float time) {
  if (std::exchange(_isTimeDowning, true)) return;
  _time = time;
  _startTime = Time::time();
  _routine = StartRoutine(CountDown(std::move(onFinish)));
}

Routine DCQuizTimePanel::CountDown(Callback<> onFinish) {
  // Part seconds round up: a start at 2.5 shows 3, 2 and 1, then ends at the wake where -0.5 is
  // left.
  while (WholeSeconds(left()) > 0) {
    ShowTime(left());
    if (WholeSeconds(left()) <= kUrgentSeconds) {
      SoundManager::instance().Play(Const::AssetBundle::Name::SOUND_DC_COUNTDOWN);
      tween::KillAll(timeText->object(), true);
      // Up and back takes 0.4 seconds, so a pulse is over before the next tick.
      tween::Scale(timeText->object(), kPulseScale, kPulseSeconds).SetLoops(2, LoopType::Yoyo);
    }
    co_await Seconds(1);
  }
  ShowTime(0);
  // Cleared before the callback, which could not start a new countdown otherwise.
  _isTimeDowning = false;
  onFinish();
}

float DCQuizTimePanel::PauseTimeDown() {
  if (!std::exchange(_isTimeDowning, false)) return 0;
  _routine.Stop();
  // Still valid after the stop, as it depends only on the clock and the two stored start values.
  return static_cast<float>(left());
}

void DCQuizTimePanel::Describe(Fields& fields) { fields("timeText", timeText); }

}  // namespace QRN2::DC
