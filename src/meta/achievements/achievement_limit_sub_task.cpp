/*
 * Builds the steps of a limited activity from their wording, counts their progress and keeps it in
 * a saved record per step. Create sets the needed count first, and initFromUserData then loads the
 * stored progress against it. Events go through OnEvent to setFinishCnt, which saves at once and
 * returns true only on the call that completes the step. Login steps add the last counted day to
 * the record.
 */
#include "meta/achievements/achievement_limit_sub_task.h"

#include <fmt/format.h>

#include "engine/time/calendar.h"
#include "framework/time/date_util.h"
#include "meta/tasks/summary_data.h"

namespace Achievement {
namespace {

using namespace GameTaskTypeHelpper;

constexpr std::string_view kDayFormat = "yyyyMMdd";

}  // namespace

std::unique_ptr<AchievementLimitSubTask> AchievementLimitSubTask::Create(std::string parentId, std::string id,
                                                                         std::string describe,
                                                                         std::string_view typeStr,
                                                                         int rewardCnt) {
  const auto type = ParseTaskType(typeStr, describe);
  if (!type) return nullptr;
  auto step = type->mainType == GameTaskMainType::Login ? std::make_unique<AchievementLimitLoginSubTask>()
                                                        : std::make_unique<AchievementLimitSubTask>();
  step->id = std::move(id);
  step->parentId = std::move(parentId);
  step->taskType = *type;
  step->rewardCnt = rewardCnt;
  // At least 1, since a need of 0 would make a fresh step finished and claimable. Must be read
  // before the text is moved away below.
  step->mNeedCnt = std::max(ParseTaskNeedCnt(describe), 1);
  step->describe = std::move(describe);
  return step;
}

void AchievementLimitSubTask::initFromUserData() {
  readSummaryInfo(SummaryData().ParseFromFile(SummaryData::GetAchievementLimitFilePath(id)));
}

bool AchievementLimitSubTask::OnEvent(AchievementLimitEventData data) {
  return setFinishCnt(CountUp(mFinishCnt, data.value, mNeedCnt));
}

// Replaces the count rather than adding to it, so a broken login row can fall back to 1. A
// finished step is left as it is and gives false.
bool AchievementLimitSubTask::setFinishCnt(int value) {
  if (IsFinish()) return false;
  mFinishCnt = CountUp(0, value, mNeedCnt);
  saveSummaryInfo();
  return IsFinish();
}

void AchievementLimitSubTask::Claim() {
  if (!IsCanClaim()) return;
  mClaimed = kClaimed;
  saveSummaryInfo();
}

// readSummaryInfo finds the values by position, 0 for the count and 1 for the claim, so a subclass
// may only append.
std::string AchievementLimitSubTask::makeSummaryInfo() const {
  return fmt::format("{}\n{}", mFinishCnt, mClaimed);
}

void AchievementLimitSubTask::readSummaryInfo(const SummaryData& summaryData) {
  mFinishCnt = CountUp(0, summaryData.getIntData(0, 0), mNeedCnt);
  mClaimed = summaryData.getIntData(1, kNotClaimed);
}

void AchievementLimitSubTask::saveSummaryInfo() const {
  SummaryData::SaveAchievementLimitTask(id, makeSummaryInfo());
}
void AchievementLimitSubTask::deleteSummaryInfo() const {
  SummaryData::Delete(SummaryData::kAchievementLimit, id);
}

int AchievementLimitLoginSubTask::getDiffDay(std::string_view dateStart, std::string_view dateEnd) {
  using BaseFramework::DateUtil::GetDateTime;
  return (GetDateTime(dateStart) - GetDateTime(dateEnd)).days();
}

bool AchievementLimitLoginSubTask::OnEvent(AchievementLimitEventData) {
  const std::string today = TodayAsText();
  if (today == mLastLoginDate || IsFinish()) return false;
  // With a count of 2, a last login yesterday gives 3 and one two days ago gives 1.
  const bool continuesRow = taskType == GameTasks::kLoginInARow && getDiffDay(today, mLastLoginDate) == 1;
  // Set before setFinishCnt, whose save writes this date too; with the old date on file, a restart
  // on the same day could count it twice.
  mLastLoginDate = today;
  return setFinishCnt(continuesRow ? GetFinishCnt() + 1 : 1);
}

std::string AchievementLimitLoginSubTask::makeSummaryInfo() const {
  return AchievementLimitSubTask::makeSummaryInfo() + "\n" + mLastLoginDate;
}

void AchievementLimitLoginSubTask::readSummaryInfo(const SummaryData& summaryData) {
  AchievementLimitSubTask::readSummaryInfo(summaryData);
  mLastLoginDate = summaryData.getStringData(2, "");
}

std::string TodayAsText() { return engine::Calendar::Now().ToString(kDayFormat); }

}  // namespace Achievement
