/*
 * Loads the table of limited activities once, restores their saved progress and feeds game events
 * to them. OnLoadData fills m_achieveLimitItems through initAchievementItems; the getters hand out
 * raw pointers into that vector, and OnAchievementLimitTaskEvent passes events to the same items.
 * Lookups by id give null until a table has loaded or when nothing matches.
 */
#include "meta/achievements/achievement_limit_mngr.h"

#include "achievement_limited.pb.h"
#include "meta/tasks/summary_data.h"
#include "services/abtest/ab_test_manager.h"

namespace Achievement {

bool AchievementLimitMngr::IsActivityOpen() {
  return ABTest::JsonExtension::GetBool(ABTest::ABTestManager::GetJObject("achievement_limited"), "isOpen",
                                        true);
}

bool AchievementLimitMngr::OnLoadData(const std::string& data) {
  QRN2::Config::AchievementLimitedWarpBean table;
  if (!table.ParseFromString(data)) return false;
  // A second table is accepted but ignored: refilling the vector would leave the pointers that
  // callers hold dangling.
  if (m_achieveLimitItems.empty()) initAchievementItems(table);
  return true;
}

void AchievementLimitMngr::initAchievementItems(const QRN2::Config::AchievementLimitedWarpBean& table) {
  for (const auto& row : table.achievementlimitedarray()) {
    if (!SummaryData::AcceptId(row.achieveid())) continue;
    m_achieveLimitItems.emplace_back(AchievementLimitItem::ParseFrom(row)).initFromUserData();
  }
}

int AchievementLimitMngr::GetAllAchievementLimit(std::vector<AchievementLimitItem*>& items) {
  if (m_achieveLimitItems.empty() && !IsActivityOpen()) LoadConfig({}, false, false);
  for (AchievementLimitItem& item : m_achieveLimitItems) items.push_back(&item);
  return static_cast<int>(items.size());
}

AchievementLimitItem* AchievementLimitMngr::GetAchievementItemById(std::string_view id) {
  const auto found = std::ranges::find(m_achieveLimitItems, id, &AchievementLimitItem::id);
  return found == m_achieveLimitItems.end() ? nullptr : &*found;
}

AchievementLimitSubTask* AchievementLimitMngr::GetAchievementItemBySubTaskId(
    std::string_view subTaskId) const {
  for (const AchievementLimitItem& item : m_achieveLimitItems) {
    if (AchievementLimitSubTask* step = item.FindSubTask(subTaskId)) return step;
  }
  return nullptr;
}

// Counts activities, not steps: one with three finished, unclaimed steps adds 1.
int AchievementLimitMngr::GetCanClaimAchievementLimitCnt() const {
  return static_cast<int>(std::ranges::count_if(m_achieveLimitItems, &AchievementLimitItem::IsCanClaim));
}

// Closing the activities stops progress but keeps the loaded items readable. While open, each item
// gets the event and appends the ids of the steps it finished to mNewAchieveTasks.
int AchievementLimitMngr::OnAchievementLimitTaskEvent(GameTaskType taskType, AchievementLimitEventData data) {
  if (!IsActivityOpen()) return 0;
  int finished = 0;
  for (AchievementLimitItem& item : m_achieveLimitItems)
    finished += item.OnEvent(taskType, data, mNewAchieveTasks);
  return finished;
}

}  // namespace Achievement
