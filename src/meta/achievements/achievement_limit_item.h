#pragma once

#include <memory>
#include <string>
#include <vector>

#include "meta/achievements/achievement_limit_sub_task.h"

namespace QRN2::Config {
class AchievementLimitedBean;
}

namespace Achievement {

/// A chain of steps that count only on the days of its date windows. All count at once; they are shown and
/// claimed in order.
class AchievementLimitItem {
 public:
  static constexpr std::string_view SUBTASK_SUFFIX = "_sub_";

  std::string id;
  std::string name;
  std::string imageId;

  /// A step whose kind does not read is left out; the others keep their ids.
  static AchievementLimitItem ParseFrom(const QRN2::Config::AchievementLimitedBean& row);
  void initFromUserData();

  bool IsValidDate() const;
  /// Appends the ids of the steps that the event finished, and returns their number.
  int OnEvent(GameTaskType taskType, AchievementLimitEventData data, std::vector<std::string>& taskIds);

  int GetSubTaskCount() const { return static_cast<int>(mTasks.size()); }
  AchievementLimitSubTask* GetSubTaskByIndex(int index) const;
  AchievementLimitSubTask* FindSubTask(std::string_view subTaskId) const;
  /// The number of leading finished steps.
  int GetCurrentLevel() const;
  /// The first unfinished step, or else the last.
  AchievementLimitSubTask* GetCurrentSubTask() const;
  /// The first step that is unfinished or unclaimed, or else the last.
  int stepOnShow() const;
  /// Whether any step is finished and unclaimed, even one that must wait its turn.
  bool IsCanClaim() const;
  /// Whether the step on show is.
  bool CanClaimNow() const;

 private:
  template <class Test>
  int CountLeading(Test test) const;

  std::vector<std::string> mDates;
  std::vector<std::unique_ptr<AchievementLimitSubTask>> mTasks;
};

}  // namespace Achievement
