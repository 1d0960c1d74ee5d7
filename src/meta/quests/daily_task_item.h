#pragma once

#include <array>
#include <optional>
#include <string>

#include "meta/tasks/game_task.h"
#include "meta/tasks/game_task_parse.h"

namespace QRN2::Config {
class DailyQuestBean;
}

namespace DailyTask {

enum class DailyTaskDegree { Easy, Normal, Hard, Expert, Master };
inline constexpr std::array<std::string_view, 5> kDegreeNames{"Easy", "Normal", "Hard", "Expert", "Master"};

/// How much of something the player has just done.
struct DailyTaskEventData {
  int value = 0;
};
struct DailyComboTaskEventData : DailyTaskEventData {};
struct DailyWordTaskEventData : DailyTaskEventData {};
struct DailyConsumeTaskEventData : DailyTaskEventData {};
struct DailyLevelTaskEventData : DailyTaskEventData {};

/// One quest of the table, with the player's progress on it.
class DailyTaskItem final : public GameTask::IGameTask {
 public:
  static constexpr int kClaimed = 1, kNotClaimed = -1;

  std::string id;
  std::string Image;
  std::string Describe;
  DailyTaskDegree degree = DailyTaskDegree::Easy;
  GameTaskType taskType;
  GameTaskRewardType rewardType = GameTaskRewardType::None;
  int rewardCnt = 0;
  int needCnt = 0;
  int finishCnt = 0;
  int claimed = kNotClaimed;

  /// Nothing for a row whose reward, kind, degree or id does not read.
  static std::optional<DailyTaskItem> ParseFrom(const QRN2::Config::DailyQuestBean& row);
  void initFromUserData();

  GameTaskType GetTaskType() const override { return taskType; }
  bool IsCanClaim() const override { return IsFinished() && !IsClaimed(); }
  bool IsClaimed() const override { return claimed == kClaimed; }
  bool IsFinished() const override { return finishCnt >= needCnt; }
  int GetFinishCnt() const { return finishCnt; }

  /// True when this event finished the quest.
  bool OnEvent(DailyTaskEventData data);
  void Claim();
  void Clear();

  std::string makeSummaryInfo() const;
  void saveSummaryInfo() const;
  void deleteSummaryInfo() const;
};

}  // namespace DailyTask
