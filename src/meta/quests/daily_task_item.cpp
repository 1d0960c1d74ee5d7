/*
 * Builds a daily quest from a table row and keeps its progress in a small summary file named by
 * the quest's id. ParseFrom fills the fixed part, then initFromUserData adds the saved count and
 * claim. OnEvent and Claim save after a change, while Clear deletes the file.
 */
#include "meta/quests/daily_task_item.h"

#include <fmt/format.h>

#include "daily_quest.pb.h"
#include "meta/tasks/summary_data.h"

namespace DailyTask {

using namespace GameTaskTypeHelpper;

std::optional<DailyTaskItem> DailyTaskItem::ParseFrom(const QRN2::Config::DailyQuestBean& row) {
  DailyTaskItem item;
  item.rewardType = ParseTaskRewardType(row.item());
  if (item.rewardType == GameTaskRewardType::None) return std::nullopt;
  const auto type = ParseTaskType(row.type(), row.quest());
  const auto degree = std::ranges::find(kDegreeNames, row.degree());
  if (!type || degree == kDegreeNames.end() || !SummaryData::AcceptId(row.questid())) return std::nullopt;

  item.id = row.questid();
  item.Image = row.imageid();
  item.Describe = FillCount(row.quest(), "{num}", row.num());
  // The position in kDegreeNames becomes the enum value, so both must keep the same order: "Hard"
  // is at 2 and gives Hard.
  item.degree = static_cast<DailyTaskDegree>(degree - kDegreeNames.begin());
  item.taskType = *type;
  item.rewardCnt = row.count();
  item.needCnt = row.num();
  return item;
}

void DailyTaskItem::initFromUserData() {
  SummaryData summary;
  summary.ParseFromFile(SummaryData::GetDailyTaskFilePath(id));
  finishCnt = CountUp(0, summary.getIntData(0, 0), needCnt);
  claimed = summary.getIntData(1, kNotClaimed);
}

bool DailyTaskItem::OnEvent(DailyTaskEventData data) {
  // A finished quest takes no more events, so true is returned just once, by the event that
  // completes it.
  if (IsFinished()) return false;
  finishCnt = CountUp(finishCnt, data.value, needCnt);
  saveSummaryInfo();
  return IsFinished();
}

void DailyTaskItem::Claim() {
  // Marks and saves the claim only; handing out the reward is left to the caller.
  if (!IsCanClaim()) return;
  claimed = kClaimed;
  saveSummaryInfo();
}

void DailyTaskItem::Clear() {
  deleteSummaryInfo();
  finishCnt = 0;
  claimed = kNotClaimed;
}

// Three done and unclaimed gives "3" and "-1" on two lines, in the order in which initFromUserData
// reads them.
std::string DailyTaskItem::makeSummaryInfo() const { return fmt::format("{}\n{}", finishCnt, claimed); }
void DailyTaskItem::saveSummaryInfo() const { SummaryData::SaveDailyTask(id, makeSummaryInfo()); }
void DailyTaskItem::deleteSummaryInfo() const { SummaryData::Delete(SummaryData::kDailyTask, id); }

}  // namespace DailyTask
