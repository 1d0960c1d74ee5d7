/*
 * Holds an achievement that counts only on certain dates and consists of steps, each with its own
 * quest type. ParseFrom builds the steps, and OnEvent passes an event to those of the same type.
 * Questions about progress go through CountLeading, which counts steps from the front until one
 * fails the test, so the order of `mTasks` matters.
 */
#include "meta/achievements/achievement_limit_item.h"

#include <fmt/format.h>

#include <algorithm>

#include "achievement_limited.pb.h"
#include "meta/config/numbered_fields.h"

namespace Achievement {

using namespace QRN2::Config;

AchievementLimitItem AchievementLimitItem::ParseFrom(const AchievementLimitedBean& row) {
  AchievementLimitItem item;
  item.id = row.achieveid();
  item.name = row.name();
  item.imageId = row.imageid();
  item.mDates.assign(row.date().begin(), row.date().end());
  for (int number = 1; number <= kNumberedColumns; ++number) {
    const std::string quest = NumberedText(row, "quest", number);
    if (quest.empty()) break;
    auto step = AchievementLimitSubTask::Create(
        item.id, fmt::format("{}{}{}", item.id, SUBTASK_SUFFIX, number - 1), quest,
        NumberedText(row, "type", number), NumberedInt(row, "reward", number));
    // A quest that yields no step is skipped, but its number is used up. If the second fails, the
    // third still gets the suffix number 2 although it stands at index 1.
    if (step) item.mTasks.push_back(std::move(step));
  }
  return item;
}

void AchievementLimitItem::initFromUserData() {
  for (const auto& step : mTasks) step->initFromUserData();
}

bool AchievementLimitItem::IsValidDate() const {
  const std::string today = TodayAsText();
  for (const std::string_view window : mDates) {
    // A window needs exactly one dash between its first and last day; others are passed over.
    if (std::ranges::count(window, '-') != 1) continue;
    const std::string_view first = window.substr(0, window.find('-')), last = window.substr(first.size() + 1);
    // Compares as text, so the dates must be written in a form that sorts by time. The windows
    // must also be in rising order: one that starts after today ends the search with false.
    if (today <= first) return today == first;
    if (today <= last) return true;
  }
  return false;
}

int AchievementLimitItem::OnEvent(GameTaskType taskType, AchievementLimitEventData data,
                                  std::vector<std::string>& taskIds) {
  if (!IsValidDate()) return 0;
  const std::size_t before = taskIds.size();
  for (const auto& step : mTasks) {
    if (step->taskType.IsSameWith(taskType) && step->OnEvent(data)) taskIds.push_back(step->id);
  }
  // Counts only the ids added by this call, as the caller's list may already hold some.
  return static_cast<int>(taskIds.size() - before);
}

AchievementLimitSubTask* AchievementLimitItem::GetSubTaskByIndex(int index) const {
  return index >= 0 && index < GetSubTaskCount() ? mTasks[index].get() : nullptr;
}

AchievementLimitSubTask* AchievementLimitItem::FindSubTask(std::string_view subTaskId) const {
  // If no step matches, the count equals the number of steps, which is out of range and gives
  // null.
  return GetSubTaskByIndex(CountLeading([&](const auto& step) { return step->id != subTaskId; }));
}

int AchievementLimitItem::GetCurrentLevel() const { return CountLeading(&AchievementLimitSubTask::IsFinish); }

AchievementLimitSubTask* AchievementLimitItem::GetCurrentSubTask() const {
  // When all steps are finished this stays on the last one. Without steps the index is -1, which
  // gives null.
  return GetSubTaskByIndex(std::min(GetCurrentLevel(), GetSubTaskCount() - 1));
}

int AchievementLimitItem::stepOnShow() const {
  // A finished step stays on show until it is claimed, even if later ones are finished too.
  // Without steps the result is -1, hence the check for empty in CanClaimNow.
  const int done = CountLeading([](const auto& step) { return step->IsFinish() && step->IsClaimed(); });
  return std::min(done, GetSubTaskCount() - 1);
}

bool AchievementLimitItem::IsCanClaim() const {
  return std::ranges::any_of(mTasks, &AchievementLimitSubTask::IsCanClaim);
}

bool AchievementLimitItem::CanClaimNow() const {
  // Stricter than IsCanClaim: if step 1 can be claimed while step 0 is unfinished, IsCanClaim is
  // true and this is false.
  return !mTasks.empty() && mTasks[stepOnShow()]->IsCanClaim();
}

template <class Test>
int AchievementLimitItem::CountLeading(Test test) const {
  return static_cast<int>(std::ranges::find_if_not(mTasks, test) - mTasks.begin());
}

}  // namespace Achievement
