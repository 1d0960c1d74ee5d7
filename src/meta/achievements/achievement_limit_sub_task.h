#pragma once

#include <memory>
#include <string>

#include "meta/tasks/game_task_parse.h"

class SummaryData;

namespace Achievement {

struct AchievementLimitEventData {
  int value = 0;
};

/// One step of a limited activity. Its wording gives its kind and the count that it needs.
class AchievementLimitSubTask {
 public:
  std::string id;
  std::string parentId;
  std::string describe;
  GameTaskType taskType;
  GameTaskRewardType rewardType = GameTaskRewardType::Gem;
  int rewardCnt = 0;

  /// Null when the kind does not read.
  static std::unique_ptr<AchievementLimitSubTask> Create(std::string parentId, std::string id,
                                                         std::string describe, std::string_view typeStr,
                                                         int rewardCnt);
  virtual ~AchievementLimitSubTask() = default;

  void initFromUserData();

  bool IsFinish() const { return mFinishCnt >= mNeedCnt; }
  bool IsClaimed() const { return mClaimed == kClaimed; }
  bool IsCanClaim() const { return IsFinish() && !IsClaimed(); }
  int GetFinishCnt() const { return mFinishCnt; }
  int GetNeedCnt() const { return mNeedCnt; }

  /// Each is true when it finished the step.
  virtual bool OnEvent(AchievementLimitEventData data);
  bool setFinishCnt(int value);
  void Claim();

  virtual std::string makeSummaryInfo() const;
  virtual void readSummaryInfo(const SummaryData& summaryData);
  void saveSummaryInfo() const;
  void deleteSummaryInfo() const;

 private:
  static constexpr int kClaimed = 1, kNotClaimed = -1;

  int mNeedCnt = 1;
  int mClaimed = kNotClaimed;
  int mFinishCnt = 0;
};

/// A step that counts login days: once a day, and beyond 1 only when they are to be in a row.
class AchievementLimitLoginSubTask : public AchievementLimitSubTask {
 public:
  /// Whole days from `dateEnd` to `dateStart`.
  static int getDiffDay(std::string_view dateStart, std::string_view dateEnd);

  bool OnEvent(AchievementLimitEventData data) override;
  std::string makeSummaryInfo() const override;
  void readSummaryInfo(const SummaryData& summaryData) override;

 private:
  std::string mLastLoginDate;
};

/// The local date as the activities write theirs: "yyyyMMdd".
std::string TodayAsText();

}  // namespace Achievement
