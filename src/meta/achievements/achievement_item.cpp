/*
 * Reads an achievement from a config row and keeps its progress: the count, the number of levels
 * reached and the last level claimed. An event raises the count, from which the reached level is
 * worked out anew, and Claim moves the claimed mark towards it. Count and mark are saved by id and
 * read back by initFromUserData.
 */
#include "meta/achievements/achievement_item.h"

#include <fmt/format.h>

#include "achievement.pb.h"
#include "meta/config/numbered_fields.h"
#include "meta/tasks/summary_data.h"

namespace Achievement {

using namespace GameTaskTypeHelpper;
using namespace QRN2::Config;

std::optional<AchievementItem> AchievementItem::ParseFrom(const AchievementBean& row) {
  const auto type = ParseTaskType(row.type(), row.name());
  if (!type || !SummaryData::AcceptId(row.achieveid())) return std::nullopt;

  AchievementItem item;
  item.id = row.achieveid();
  item.Image = row.imageid();
  item.taskType = *type;
  item.mDescribe = row.name();
  item.mReachAchieveName = row.achievementname();
  for (int number = 1; number <= kNumberedColumns; ++number) {
    const int need = NumberedInt(row, "level", number), reward = NumberedInt(row, "reward", number);
    // Only a column with neither need nor reward ends the list. Both values are stored even if one
    // is 0, so the two lists stay equally long.
    if (need == 0 && reward == 0) break;
    item.mLevelNeedsCnt.push_back(need);
    item.mLevelRewards.push_back(reward);
  }
  return item;
}

void AchievementItem::initFromUserData() {
  SummaryData summary;
  summary.ParseFromFile(SummaryData::GetAchievementFilePath(id));
  setFinishCnt(summary.getIntData(0, 0));
  // Keeps the mark within the levels of the present config: with three levels, a saved 5 becomes
  // 2. Without levels both bounds are -1.
  mCurClaimedLevel = std::clamp(summary.getIntData(1, -1), -1, GetTotalLevelCnt() - 1);
}

int AchievementItem::GetCanClaimLevels(int& start, int& end) const {
  // With three levels reached and level 0 claimed, the range is 1 to 2 and the result 2.
  start = IsCanClaim() ? mCurClaimedLevel + 1 : -1;
  end = IsCanClaim() ? mCurLevelIndex - 1 : -1;
  return IsCanClaim() ? end - start + 1 : 0;
}

int AchievementItem::getLevelByFinishCount(int finishCnt) const {
  // Relies on rising needs. For 5, 10, 20 and a count of 12 the first greater need is at index 2,
  // so two levels are reached; a need that is met exactly counts.
  const auto next = std::ranges::find_if(mLevelNeedsCnt, [=](int need) { return need > finishCnt; });
  return static_cast<int>(next - mLevelNeedsCnt.begin());
}

std::string AchievementItem::GetDescribeByLevel(int level) const {
  if (level < 0 || mLevelNeedsCnt.empty()) return "";
  for (const std::string_view placeholder : {"{num}", "{num_x}"}) {
    if (mDescribe.find(placeholder) != mDescribe.npos)
      return FillCount(mDescribe, placeholder, GetLevelNeedCnt(level));
  }
  // A text without a placeholder gives an empty string, not the text itself.
  return "";
}

void AchievementItem::setFinishCnt(int finishCnt) {
  mFinishCnt = CountUp(0, finishCnt, LastNeed());
  mCurLevelIndex = getLevelByFinishCount(mFinishCnt);
}

void AchievementItem::UpdateFinishCnt(int finishCnt) {
  setFinishCnt(finishCnt);
  saveSummaryInfo();
}

bool AchievementItem::OnEvent(AchievementEventData data) {
  const int levelBefore = mCurLevelIndex;
  UpdateFinishCnt(CountUp(mFinishCnt, data.value, LastNeed()));
  // With needs of 5, 10 and 20, going from 9 to 10 changes the level from 1 to 2 and returns true.
  return mCurLevelIndex != levelBefore;
}

void AchievementItem::Claim() {
  if (!IsCanClaim()) return;
  // One level a call, from the lowest up; the reward is not paid out here.
  ++mCurClaimedLevel;
  saveSummaryInfo();
}

std::string AchievementItem::makeSummaryInfo() const {
  // The order of the two lines must match the indexes 0 and 1 in initFromUserData.
  return fmt::format("{}\n{}", mFinishCnt, mCurClaimedLevel);
}
void AchievementItem::saveSummaryInfo() const { SummaryData::SaveAchievementTask(id, makeSummaryInfo()); }
void AchievementItem::deleteSummaryInfo() const { SummaryData::Delete(SummaryData::kAchievement, id); }

int AchievementItem::At(const std::vector<int>& values, int level) {
  return level < 0 || values.empty() ? 0 : values[std::min<std::size_t>(level, values.size() - 1)];
}

}  // namespace Achievement
