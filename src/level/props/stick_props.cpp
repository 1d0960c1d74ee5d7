/*
 * Derives the unlocked state from a stored flag or the level reached, so either is enough.
 */
#include "level/props/stick_props.h"

#include "core/const/value.h"
#include "core/records/player_data.h"
#include "framework/event_manager.h"

using namespace Const::PrefsKey;

StickProps::StickProps()
    : AbsProps(STICK_FREE_COUNT, STICK_COSTHALVE_START_TIME, STICK_COSTHALVE_DURATION,
               Const::Value::STICK_COST) {}

bool StickProps::isUnlock() const {
  return _isUnlock() || PlayerData::levelInfo().unlockIndex() + 1 >= Const::Value::STICK_GUIDE_LEVEL;
}

// Stores the count first, then unlocks and sends the event only if the stick was still locked;
// later grants send none.
void StickProps::set_freeCount(int count) {
  AbsProps::set_freeCount(count);
  if (count <= 0 || isUnlock()) return;
  set_isUnlock(true);
  BaseFramework::EventManager::instance().DispatchEvent(StickEvent{});
}

void StickProps::Clear() {
  set_isUnlock(false);
  AbsProps::Clear();
}
