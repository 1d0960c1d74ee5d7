/*
 * Keeps a prop's stored count of free uses and its half-price window, which is saved as a start
 * time and a length in minutes. A length of 0 means no window.
 */
#include "level/props/abs_props.h"

#include "core/const/analytics.h"
#include "engine/storage/prefs.h"
#include "engine/time/calendar.h"
#include "services/analytics/analytics_util.h"

AbsProps::AbsProps(std::string countKey, std::string costHalveStartKey, std::string costHalveDurationKey,
                   int cost)
    : KEY_COUNT(std::move(countKey)),
      KEY_COSTHALVE_START(std::move(costHalveStartKey)),
      KEY_COSTHALVE_DURATION(std::move(costHalveDurationKey)),
      COST(cost) {}

void AbsProps::AddFreeCount(int count, std::string_view from) {
  if (count <= 0) return;
  set_freeCount(freeCount() + count);
  engine::Prefs::Save();
  if (!from.empty()) AnalyticsUtil::LogEvent(Const::Analytics::ACT_PROPS_EARN::NAME, from, count);
}

bool AbsProps::CostFreeCount(std::string_view from) {
  if (freeCount() <= 0) return false;
  if (!from.empty()) AnalyticsUtil::LogEvent(Const::Analytics::ACT_PROPS_COST::NAME, from, 1);
  set_freeCount(freeCount() - 1);
  return true;
}

// Reading the time also tidies up: once the clock is outside the window, the length is zeroed.
engine::TimeSpan AbsProps::GetCostHavleTime() {
  if (_costHalveTime() == 0) return {};
  const engine::DateTime now = engine::Calendar::Now();
  const engine::DateTime end = _costHalveStart().AddMinutes(_costHalveTime());
  if (now >= _costHalveStart() && now < end) return end - now;
  _costHalveTime = 0;
  return {};
}

void AbsProps::AddCostHalveTime(int minutes) {
  // The check clears an expired length first, so the sum starts from 0. In a running window of 30
  // minutes with 10 left, adding 15 keeps the start and leaves 25.
  if (!IsCostHalve()) _costHalveStart = engine::Calendar::Now();
  _costHalveTime += minutes;
}

void AbsProps::FlushCache() {
  freeCache.Flush();
  costHalveCache.Flush();
}

void AbsProps::Clear() {
  _costHalveTime = 0;
  set_freeCount(0);
}
