#pragma once

#include <optional>
#include <string>
#include <vector>

#include "meta/tasks/game_task.h"
#include "meta/tasks/game_task_parse.h"

namespace QRN2::Config {
class AchievementBean;
}

namespace Achievement {

struct AchievementEventData {
  int value = 0;
};

/// A lifelong goal with rising levels, counted from 0, that are reached by play and claimed one at a time.
class AchievementItem final : public GameTask::IGameTask {
 public:
  std::string id;
  std::string Image;
  GameTaskType taskType;
  GameTaskRewardType rewardType = GameTaskRewardType::Gem;

  /// Nothing for a row whose kind or id does not read.
  static std::optional<AchievementItem> ParseFrom(const QRN2::Config::AchievementBean& row);
  void initFromUserData();

  GameTaskType GetTaskType() const override { return taskType; }
  bool IsCanClaim() const override { return mCurClaimedLevel < mCurLevelIndex - 1; }
  bool IsClaimed() const override { return mCurClaimedLevel >= GetCurrentLevel(); }
  bool IsFinished() const override { return mFinishCnt >= LastNeed(); }
  bool IsLevelClaimed(int levelIndex) const { return levelIndex >= 0 && mCurClaimedLevel >= levelIndex; }
  /// The number of reached and unclaimed levels, with the first and the last of them (-1 when there are
  /// none).
  int GetCanClaimLevels(int& start, int& end) const;
  /// The level to claim if there is one, otherwise the one being worked on.
  int levelOnShow() const { return IsCanClaim() ? mCurClaimedLevel + 1 : mCurLevelIndex; }

  int GetFinishCnt() const { return mFinishCnt; }
  /// The number of levels reached.
  int GetCurrentLevel() const { return mCurLevelIndex; }
  int GetTotalLevelCnt() const { return static_cast<int>(mLevelNeedsCnt.size()); }
  int getLevelByFinishCount(int finishCnt) const;

  /// A level beyond the last reads as the last.
  int GetLevelNeedCnt(int level) const { return At(mLevelNeedsCnt, level); }
  int GetLevelRewardCnt(int levelIndex) const { return At(mLevelRewards, levelIndex); }
  std::string GetDescribeByLevel(int level) const;
  int GetCurrentLevelNeedCnt() const { return GetLevelNeedCnt(mCurLevelIndex); }
  int GetCurrentLevelRewardCnt() const { return GetLevelRewardCnt(mCurLevelIndex); }
  std::string GetDescribe() const { return GetDescribeByLevel(mCurLevelIndex); }
  const std::string& GetReachAchievementName() const { return mReachAchieveName; }

  void setFinishCnt(int finishCnt);
  /// The same, saved.
  void UpdateFinishCnt(int finishCnt);
  /// True when the event reached a new level.
  bool OnEvent(AchievementEventData data);
  /// Marks the lowest unclaimed level, if it is reached.
  void Claim();

  std::string makeSummaryInfo() const;
  void saveSummaryInfo() const;
  void deleteSummaryInfo() const;

 private:
  static int At(const std::vector<int>& values, int level);
  int LastNeed() const { return GetLevelNeedCnt(GetTotalLevelCnt()); }

  std::vector<int> mLevelNeedsCnt;
  std::vector<int> mLevelRewards;
  int mCurClaimedLevel = -1;
  int mFinishCnt = 0;
  int mCurLevelIndex = 0;
  std::string mDescribe;
  std::string mReachAchieveName;
};

}  // namespace Achievement
