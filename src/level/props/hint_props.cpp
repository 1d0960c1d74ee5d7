/*
 * Keeps the recurring free hints on stored values: the time of the last free use and a flag for
 * one waiting hint. Spending the hint clears the flag and restarts the wait, and UpdateBuff sets
 * it again once BuffWaitLeft reaches zero, so hints never pile up.
 */
#include "level/props/hint_props.h"

#include "core/const/prefs_key.h"
#include "core/const/value.h"
#include "engine/time/calendar.h"

using namespace Const::PrefsKey;

HintProps::HintProps()
    : AbsProps(HINT_FREE_COUNT, HINT_COSTHALVE_START_TIME, HINT_COSTHALVE_DURATION, Const::Value::HINT_COST) {
}

bool HintProps::IsInBuff() const { return engine::Calendar::Now() < BuffEndTime(); }

void HintProps::AddBuffDuration(float seconds) {
  if (seconds <= 0) return;
  _buffStartTime = engine::Calendar::Now();
  _buffDuration = seconds;
  lastBuffFreeUseTime = _buffStartTime();
  hasBuffFreeCount = true;
  OnHintBuffTimeAdd();
}

void HintProps::AddBuffFreeCount() {
  if (!hasBuffFreeCount()) hasBuffFreeCount = true;
}

bool HintProps::CostBuffFreeCount() {
  if (!hasBuffFreeCount()) return false;
  hasBuffFreeCount = false;
  lastBuffFreeUseTime = engine::Calendar::Now();
  return true;
}

void HintProps::UpdateBuff() {
  const engine::DateTime now = engine::Calendar::Now();
  // BuffEndTime is derived from the start, so this moves the end back too.
  if (now < _buffStartTime()) _buffStartTime = now;
  if (now < lastBuffFreeUseTime()) lastBuffFreeUseTime = now;
  if (BuffWaitLeft() <= 0) AddBuffFreeCount();
}

float HintProps::BuffWaitLeft() const {
  // Waiting stops counting at the period's end, so a wait unfinished then stays unfinished.
  const engine::TimeSpan waited = std::min(engine::Calendar::Now(), BuffEndTime()) - lastBuffFreeUseTime();
  return 1 -
         std::clamp(static_cast<float>(waited.totalSeconds()) / Const::Value::HINT_BUFF_GET_DELAY, 0.f, 1.f);
}
