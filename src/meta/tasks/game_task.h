#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "meta/tasks/game_task_type.h"

namespace GameTask {

/// What a daily quest and an achievement have in common.
class IGameTask {
 public:
  virtual GameTaskType GetTaskType() const = 0;
  virtual bool IsCanClaim() const = 0;
  virtual bool IsClaimed() const = 0;
  virtual bool IsFinished() const = 0;

 protected:
  ~IGameTask() = default;
};

/// Picks tasks by kind and state.
namespace GameTaskStateHelper {

inline constexpr std::uint32_t Data_Flag_All = ~0u;
inline constexpr std::uint32_t Data_Flag_CanClaim = 1, Data_Flag_CanNotClaim = 2;
inline constexpr std::uint32_t Data_Flag_Claimed = 1, Data_Flag_UnClaimed = 2;

/// Counts the tasks that pass, and appends them to `items` if that is given. `None` passes every kind.
template <class Task>
int GetTaskByCondition(GameTaskMainType type, std::uint32_t data_canclaim_flag,
                       std::uint32_t data_claimed_flag, const std::vector<Task*>& datas,
                       std::vector<Task*>* items) {
  int count = 0;
  for (Task* task : datas) {
    if (type != GameTaskMainType::None && type != task->GetTaskType().mainType) continue;
    if (!(data_canclaim_flag & (task->IsCanClaim() ? Data_Flag_CanClaim : Data_Flag_CanNotClaim))) continue;
    if (!(data_claimed_flag & (task->IsClaimed() ? Data_Flag_Claimed : Data_Flag_UnClaimed))) continue;
    ++count;
    if (items) items->push_back(task);
  }
  return count;
}

}  // namespace GameTaskStateHelper

/// The queries of a manager over the tasks that are in play.
template <class Task>
class TaskQueries {
 public:
  int getAchieveTasksByCondition(GameTaskMainType type, std::uint32_t data_canclaim_flag,
                                 std::uint32_t data_claimed_flag, std::vector<Task*>* items) {
    return GameTaskStateHelper::GetTaskByCondition(type, data_canclaim_flag, data_claimed_flag, TasksInPlay(),
                                                   items);
  }

  std::vector<Task*> GetAllCanClaimAchieveTasks() {
    return Those(GameTaskStateHelper::Data_Flag_CanClaim, GameTaskStateHelper::Data_Flag_UnClaimed);
  }

  std::vector<Task*> GetClaimedAchieveTasks() {
    return Those(GameTaskStateHelper::Data_Flag_CanNotClaim, GameTaskStateHelper::Data_Flag_Claimed);
  }

 protected:
  ~TaskQueries() = default;
  virtual std::vector<Task*> TasksInPlay() = 0;

 private:
  std::vector<Task*> Those(std::uint32_t canClaim, std::uint32_t claimed) {
    std::vector<Task*> tasks;
    getAchieveTasksByCondition(GameTaskMainType::None, canClaim, claimed, &tasks);
    return tasks;
  }
};

/// The ids of a manager's tasks that events have finished and that the hub has not announced yet.
class NewlyFinished {
 public:
  std::vector<std::string> GetNewestAchieveTasks(bool bRemoveData) {
    return bRemoveData ? std::exchange(mNewAchieveTasks, {}) : mNewAchieveTasks;
  }

  void RemoveNewestAchieveRecord(const std::string& taskID) {
    const auto found = std::ranges::find(mNewAchieveTasks, taskID);
    if (found != mNewAchieveTasks.end()) mNewAchieveTasks.erase(found);
  }

 protected:
  std::vector<std::string> mNewAchieveTasks;
};

}  // namespace GameTask
