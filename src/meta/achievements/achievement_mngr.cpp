/*
 * Loads the table of achievements, restores their progress and advances it by game events.
 * OnLoadData fills m_achieveItems once; OnAchievementTaskEvent then offers an event to the items
 * of its kind and queues the ids of those that it moved up in mNewAchieveTasks. ProcessOldVersion
 * works on the loaded items, so it changes nothing before the table is in.
 */
#include "meta/achievements/achievement_mngr.h"

#include <fmt/format.h>

#include "achievement.pb.h"
#include "challenge/records/dc_info.h"
#include "core/levels/level_manager.h"
#include "core/records/player_data.h"
#include "engine/base/console.h"
#include "story/quiz/quiz_info.h"

namespace Achievement {
namespace {

constexpr std::string_view kFirstVersionWithAchievements = "1.9.5";
// Marks a kind without a running total; 0 cannot, being a real total.
constexpr int kUnknownTotal = -1;

int TotalSoFar(GameTaskType type) {
  if (type == GameTasks::kBoardWord) return LevelManager::instance().GetTotalBuildWordCnt();
  if (type == GameTasks::kBonusWord) return LevelManager::instance().GetTotalCollectBibleCnt();
  // Story indexes start at 0, so the index of the unlocked story is also the number before it: 2
  // means two finished.
  if (type == GameTasks::kStoryFinished) return PlayerData::storyInfo().unlockStoryIndex();
  if (type == GameTasks::kChallengePicture) return PlayerData::dcInfo().GetCollectPictureCount();
  if (type == GameTasks::kQuizMedal) return PlayerData::quizInfo().GetCollectedMedalCount();
  return kUnknownTotal;
}

}  // namespace

void AchievementMngr::LoadAchievementConfig(engine::Callback<> finish) {
  SetConfigBytesName("achievement");
  LoadConfig(std::move(finish), true, true);
}

bool AchievementMngr::OnLoadData(const std::string& data) {
  QRN2::Config::AchievementWarpBean table;
  if (!table.ParseFromString(data)) return false;
  // Later tables are dropped, because refilling would move the items to which callers hold
  // pointers.
  if (m_achieveItems.empty()) initAchievementItems(table);
  return true;
}

void AchievementMngr::initAchievementItems(const QRN2::Config::AchievementWarpBean& table) {
  for (const auto& row : table.achievementarray()) {
    if (auto item = AchievementItem::ParseFrom(row)) m_achieveItems.emplace_back(*item).initFromUserData();
  }
}

int AchievementMngr::GetAllAchievement(std::vector<AchievementItem*>& items) {
  for (AchievementItem& item : m_achieveItems) items.push_back(&item);
  return static_cast<int>(items.size());
}

AchievementItem* AchievementMngr::GetAchievementItemById(std::string_view id) {
  const auto found = std::ranges::find(m_achieveItems, id, &AchievementItem::id);
  return found == m_achieveItems.end() ? nullptr : &*found;
}

int AchievementMngr::OnAchievementTaskEvent(GameTaskType taskType, AchievementEventData data) {
  // The list may still hold ids from earlier events, so the result is its growth: from 2 to 3 ids
  // gives 1.
  const std::size_t before = mNewAchieveTasks.size();
  for (AchievementItem& item : m_achieveItems) {
    if (item.taskType.IsSameWith(taskType) && item.OnEvent(data)) mNewAchieveTasks.push_back(item.id);
  }
  return static_cast<int>(mNewAchieveTasks.size() - before);
}

void AchievementMngr::ProcessOldVersion() {
  const std::string last = PlayerData::versionInfo().GetLastVersion();
  // Does nothing without a last version, or when that is already 1.9.5 or later.
  if (last.empty() || VersionInfo::VersionCompare(last, kFirstVersionWithAchievements) >= 0) return;
  for (AchievementItem& item : m_achieveItems) {
    const int total = TotalSoFar(item.taskType);
    if (total == kUnknownTotal) continue;
    item.UpdateFinishCnt(total);
    engine::Console::Log(fmt::format("Achievement {} starts from {}", item.id, total));
  }
}

std::vector<AchievementItem*> AchievementMngr::TasksInPlay() {
  std::vector<AchievementItem*> items;
  GetAllAchievement(items);
  return items;
}

}  // namespace Achievement
