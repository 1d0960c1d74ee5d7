#pragma once

#include <span>
#include <vector>

#include "framework/singleton.h"
#include "meta/config/config_bytes_data_handler.h"
#include "meta/quests/daily_task_item.h"

namespace DailyTask {

/// The table of daily quests, and today's choice of one for each of three groups of rising difficulty.
/// Pointers to quests last as long as the manager.
class DailyTaskMngr : public BaseFramework::Singleton<DailyTaskMngr>,
                      public ConfigBytesDataHandler,
                      public GameTask::TaskQueries<DailyTaskItem>,
                      public GameTask::NewlyFinished {
 public:
  static constexpr int TASKGROUPCNT = 3;

  DailyTaskMngr() : ConfigBytesDataHandler(this) {}

  void LoadDailyRequestConfig(engine::Callback<> finish);
  /// Only the first table counts.
  bool OnLoadData(const std::string& data) override;
  DailyTaskItem* GetDailyTaskItemById(std::string_view id);

  /// The group's quest, chosen now if it has none. A new player gets fixed ones.
  DailyTaskItem* LoadDailyTask(int taskGroup, bool isNewUser);
  DailyTaskItem* GetLoadedDailyTaskItemByTaskGroup(int taskGroup);
  const std::vector<DailyTaskItem*>& getLoadedTaskItems(bool bUpdate = false);

  DailyTaskItem* CreateDailyTask(int taskGroup, bool isNewUser);
  DailyTaskItem* CreateDailyTaskForNewUser(int taskGroup);
  /// Any quest of those degrees that no group has today.
  DailyTaskItem* GetRandomDailyTask(std::span<const DailyTaskDegree> degrees);
  static std::string getSaveKeyOfTaskGroup(int taskGroup);
  void saveTaskID(int taskGroup, const std::string& id);

  /// Forgets all progress and today's choice.
  void Refresh();

  /// Returns how many of today's quests the event finished.
  int OnDailyTaskEvent(GameTaskType taskType, DailyTaskEventData data);
  void ClaimDailyTaskItem(DailyTaskItem* item);

 private:
  std::vector<DailyTaskItem*> TasksInPlay() override { return getLoadedTaskItems(); }
  std::vector<DailyTaskItem*> _getLoadedTaskItems();
  template <class Rows>
  void initDailyTaskItems(const Rows& rows);

  std::vector<DailyTaskItem> m_dailyTaskItems;
  std::vector<DailyTaskItem*> m_useDailyTaskItems;
};

}  // namespace DailyTask
