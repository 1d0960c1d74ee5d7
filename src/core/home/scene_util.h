#pragma once

#include <string_view>

#include "core/const/screens.h"
#include "core/levels/level_manager.h"
#include "core/records/player_data.h"

namespace SceneUtil {

/// Where playing on leads: the level, or home when none is left.
inline std::string_view GetTargetSceneName() {
  const bool noneLeft = PlayerData::levelInfo().unlockIndex() != 0 && LevelManager::instance().IsAllPass();
  return noneLeft ? Const::Scene::LOADING : Const::Scene::GAME;
}

}  // namespace SceneUtil
