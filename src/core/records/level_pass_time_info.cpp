/*
 * Measures play on a level by adding the stretch now running to the finished ones kept in `time`.
 * Dialog events pause and restart it through two handlers registered at creation, and both act
 * only in game while the level takes input.
 */
#include "core/records/level_pass_time_info.h"

#include "core/const/screens.h"
#include "engine/base/time.h"
#include "ui/dialogs/dialog_manager.h"

using namespace BaseFramework;

namespace {

/// The first level's tutorial is played through, so it counts as play.
bool IsGuideShowing() {
  return DialogManager::instance().IsDialogShowing(DialogManager::GetAssetName(Const::Dialog::GUIDE));
}

}  // namespace

void LevelPassTimeInfo::OnSingletonInit() {
  DialogManager::instance().onDialogOpen.Add(this, &LevelPassTimeInfo::TimingPause);
  DialogManager::instance().onDialogClose.Add(this, &LevelPassTimeInfo::TimingStart);
}

bool LevelPassTimeInfo::TimingInGameStart() {
  _inGame = true;
  return TimingStart();
}

bool LevelPassTimeInfo::TimingStart() {
  if (!IsPlaying() || _state == State::Timing) return false;
  // Closing one dialog while another is still showing does not restart the clock.
  if (DialogManager::instance().IsDialogShowing() && !IsGuideShowing()) return false;
  Log::I(this, "Time Start");
  _startTime = engine::Time::time();
  _state = State::Timing;
  return true;
}

bool LevelPassTimeInfo::TimingPause() {
  if (!IsPlaying() || _state != State::Timing || IsGuideShowing()) return false;
  Log::I(this, "Time Pause");
  // Has to come before the state changes, because `Elapsed` adds the running stretch only while
  // Timing.
  time = Elapsed();
  _state = State::Paused;
  return true;
}

void LevelPassTimeInfo::TimingLeaveGameScene() {
  // Pausing needs `_inGame` to be still true; with the flag cleared first, the running stretch
  // would be lost.
  TimingPause();
  _inGame = false;
}

int LevelPassTimeInfo::TimingStop() {
  if (_state != State::Timing && _state != State::Paused) return -1;
  // 30 saved seconds and a stretch from 100 to 112.5 make 42.5, returned as 42. Read before `time`
  // is reset.
  const int seconds = static_cast<int>(Elapsed());
  time = 0;
  _state = State::Stop;
  Log::I(this, "Time Stop: {0}", seconds);
  return seconds;
}

float LevelPassTimeInfo::Elapsed() const {
  return time() + (_state == State::Timing ? static_cast<float>(engine::Time::time() - _startTime) : 0);
}
