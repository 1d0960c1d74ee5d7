#include "level/props/stick_button.h"

#include "core/records/player_data.h"
#include "framework/event_manager.h"

AbsProps& StickButton::props() const { return PlayerData::proposInfo().stick; }

void StickButton::Start() {
  PropsButton::Start();
  // It listens for as long as it lives: it is while it is hidden that the news matters.
  BaseFramework::EventManager::instance().RegistEvent<StickEvent>(this, &StickButton::CheckUnLock);
  CheckUnLock();
}

void StickButton::AddFreeCount(engine::Vec2 startPos, int count, std::string from) {
  if (count > 0) Unlock();
  PropsButton::AddFreeCount(startPos, count, std::move(from));
}

void StickButton::Unlock() {
  PlayerData::proposInfo().stick.set_isUnlock(true);
  CheckUnLock();
}

void StickButton::CheckUnLock() { object().SetActive(PlayerData::proposInfo().stick.isUnlock()); }

void StickButton::Describe(engine::Fields& fields) {
  PropsButton::Describe(fields);
  fields("clickAniGo", _clickAniGo);
}
