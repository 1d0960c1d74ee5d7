#pragma once

#include <vector>

#include "framework/singleton.h"
#include "meta/achievements/achievement_item.h"
#include "meta/config/config_bytes_data_handler.h"

namespace QRN2::Config {
class AchievementWarpBean;
}

namespace Achievement {

/// The table of achievements, all of which count every event. Pointers to them last as long as the manager.
class AchievementMngr : public BaseFramework::Singleton<AchievementMngr>,
                        public ConfigBytesDataHandler,
                        public GameTask::TaskQueries<AchievementItem>,
                        public GameTask::NewlyFinished {
 public:
  AchievementMngr() : ConfigBytesDataHandler(this) {}

  void LoadAchievementConfig(engine::Callback<> finish);
  /// Only the first table counts.
  bool OnLoadData(const std::string& data) override;

  /// Appends them, and returns the length of the list.
  int GetAllAchievement(std::vector<AchievementItem*>& items);
  AchievementItem* GetAchievementItemById(std::string_view id);

  /// Returns how many achievements the event took to a new level.
  int OnAchievementTaskEvent(GameTaskType taskType, AchievementEventData data);

  /// Gives a save from before there were achievements the progress that its totals imply. Needs the levels.
  void ProcessOldVersion();

 private:
  void initAchievementItems(const QRN2::Config::AchievementWarpBean& table);
  std::vector<AchievementItem*> TasksInPlay() override;

  std::vector<AchievementItem> m_achieveItems;
};

}  // namespace Achievement
