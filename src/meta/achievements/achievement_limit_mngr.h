#pragma once

#include <vector>

#include "framework/singleton.h"
#include "meta/achievements/achievement_limit_item.h"
#include "meta/config/config_bytes_data_handler.h"
#include "meta/tasks/game_task.h"

namespace QRN2::Config {
class AchievementLimitedWarpBean;
}

namespace Achievement {

/// The table of limited activities, which the remote configuration can close as a whole. Pointers to
/// activities and steps last as long as the manager.
class AchievementLimitMngr : public BaseFramework::Singleton<AchievementLimitMngr>,
                             public ConfigBytesDataHandler,
                             public GameTask::NewlyFinished {
 public:
  AchievementLimitMngr() : ConfigBytesDataHandler(this) { SetConfigBytesName("achievement_limited"); }

  static bool IsActivityOpen();

  void LoadAchievementLimitConfig(engine::Callback<> finish) { LoadConfig(finish, IsActivityOpen(), true); }
  /// Only the first table counts.
  bool OnLoadData(const std::string& data) override;

  /// Appends them, and returns the length of the list. While the activities are closed, the first call only
  /// starts loading them.
  int GetAllAchievementLimit(std::vector<AchievementLimitItem*>& items);
  AchievementLimitItem* GetAchievementItemById(std::string_view id);
  AchievementLimitSubTask* GetAchievementItemBySubTaskId(std::string_view subTaskId) const;
  int GetCanClaimAchievementLimitCnt() const;

  /// Returns how many steps the event finished.
  int OnAchievementLimitTaskEvent(GameTaskType taskType, AchievementLimitEventData data);

 private:
  void initAchievementItems(const QRN2::Config::AchievementLimitedWarpBean& table);

  std::vector<AchievementLimitItem> m_achieveLimitItems;
};

}  // namespace Achievement
