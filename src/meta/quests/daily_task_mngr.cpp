/*
 * Loads the quest table once, then ties a task group to a quest by storing the quest's id in
 * Prefs. Lookups go from group to stored id to table item, so the stored ids decide what is in
 * play, and m_useDailyTaskItems only caches the result. Events run over that cache, and Refresh
 * empties both. The table must be loaded before a group can get a quest.
 */
#include "meta/quests/daily_task_mngr.h"

#include <fmt/format.h>

#include "daily_quest.pb.h"
#include "engine/base/console.h"
#include "engine/base/random.h"
#include "engine/storage/prefs.h"

namespace DailyTask {
namespace {

using namespace engine;
using enum DailyTaskDegree;

struct Group {
  std::vector<DailyTaskDegree> degrees;
  std::string_view newUserQuest;
};

const Group* GroupOf(int taskGroup) {
  // Indexed by task group, so it needs a row for each of the TASKGROUPCNT groups. Being static, it
  // outlives the spans made from its degrees. Group 3 or -1 gives null.
  static const Group kGroups[] = {
      {{Easy, Normal}, "1"}, {{Normal, Hard}, "12"}, {{Hard, Expert, Master}, "31"}};
  return taskGroup >= 0 && taskGroup < std::ssize(kGroups) ? &kGroups[taskGroup] : nullptr;
}

}  // namespace

void DailyTaskMngr::LoadDailyRequestConfig(Callback<> finish) {
  SetConfigBytesName("daily_quest");
  LoadConfig(std::move(finish), true, true);
}

bool DailyTaskMngr::OnLoadData(const std::string& data) {
  QRN2::Config::DailyQuestWarpBean table;
  if (!table.ParseFromString(data)) return false;
  // Pointers into m_dailyTaskItems are handed out, and growing the vector again could move the
  // items from under them.
  if (m_dailyTaskItems.empty()) initDailyTaskItems(table.dailyquestarray());
  return true;
}

template <class Rows>
void DailyTaskMngr::initDailyTaskItems(const Rows& rows) {
  for (const auto& row : rows) {
    // A row that does not parse is skipped and the rest are kept. Only the log below tells: 30
    // rows with 29 items count as an error there, yet OnLoadData still returns true.
    if (auto item = DailyTaskItem::ParseFrom(row)) m_dailyTaskItems.emplace_back(*item).initFromUserData();
  }
  if (std::ssize(m_dailyTaskItems) == rows.size()) {
    Console::Log(fmt::format("[DailyTask] parse Ok, count : {}", rows.size()));
  } else {
    GameTaskTypeHelpper::OutputDebugString(fmt::format(
        "[DailyTask] parse error, rows cnt {}, parse count : {}", rows.size(), m_dailyTaskItems.size()));
  }
}

DailyTaskItem* DailyTaskMngr::GetDailyTaskItemById(std::string_view id) {
  const auto found = std::ranges::find(m_dailyTaskItems, id, &DailyTaskItem::id);
  return found == m_dailyTaskItems.end() ? nullptr : &*found;
}

DailyTaskItem* DailyTaskMngr::LoadDailyTask(int taskGroup, bool isNewUser) {
  if (DailyTaskItem* stored = GetLoadedDailyTaskItemByTaskGroup(taskGroup)) return stored;
  DailyTaskItem* chosen = CreateDailyTask(taskGroup, isNewUser);
  if (!chosen) return nullptr;
  // Stored first, because the forced update below rebuilds the cache from the stored ids.
  saveTaskID(taskGroup, chosen->id);
  getLoadedTaskItems(true);
  return chosen;
}

DailyTaskItem* DailyTaskMngr::GetLoadedDailyTaskItemByTaskGroup(int taskGroup) {
  // An id that matches no quest gives null, which makes LoadDailyTask choose anew.
  return GetDailyTaskItemById(Prefs::GetString(getSaveKeyOfTaskGroup(taskGroup)));
}

const std::vector<DailyTaskItem*>& DailyTaskMngr::getLoadedTaskItems(bool bUpdate) {
  if (bUpdate || m_useDailyTaskItems.empty()) {
    // An empty result leaves the old cache in place, even on a forced update.
    if (auto loaded = _getLoadedTaskItems(); !loaded.empty()) m_useDailyTaskItems = std::move(loaded);
  }
  return m_useDailyTaskItems;
}

std::vector<DailyTaskItem*> DailyTaskMngr::_getLoadedTaskItems() {
  std::vector<DailyTaskItem*> loaded;
  for (int group = 0; group < TASKGROUPCNT; ++group) {
    if (DailyTaskItem* item = GetLoadedDailyTaskItemByTaskGroup(group)) loaded.push_back(item);
  }
  return loaded;
}

DailyTaskItem* DailyTaskMngr::CreateDailyTask(int taskGroup, bool isNewUser) {
  if (isNewUser) return CreateDailyTaskForNewUser(taskGroup);
  return GroupOf(taskGroup) ? GetRandomDailyTask(GroupOf(taskGroup)->degrees) : nullptr;
}

DailyTaskItem* DailyTaskMngr::CreateDailyTaskForNewUser(int taskGroup) {
  return GroupOf(taskGroup) ? GetDailyTaskItemById(GroupOf(taskGroup)->newUserQuest) : nullptr;
}

DailyTaskItem* DailyTaskMngr::GetRandomDailyTask(std::span<const DailyTaskDegree> degrees) {
  // Read from the stored ids, not from the cache. Neighbouring groups share a degree: if group 0
  // holds a Normal quest, group 1 can draw another Normal or a Hard one, but not that one.
  const auto taken = _getLoadedTaskItems();
  std::vector<DailyTaskItem*> candidates;
  for (DailyTaskItem& item : m_dailyTaskItems) {
    if (std::ranges::count(degrees, item.degree) && !std::ranges::count(taken, &item))
      candidates.push_back(&item);
  }
  return candidates.empty() ? nullptr : candidates[Random::Range(0, static_cast<int>(candidates.size()))];
}

std::string DailyTaskMngr::getSaveKeyOfTaskGroup(int taskGroup) {
  return "DailyTaskId_" + std::to_string(taskGroup);
}

void DailyTaskMngr::saveTaskID(int taskGroup, const std::string& id) {
  Prefs::SetString(getSaveKeyOfTaskGroup(taskGroup), id);
}

void DailyTaskMngr::Refresh() {
  for (DailyTaskItem& item : m_dailyTaskItems) item.Clear();
  // Cleared by hand, since getLoadedTaskItems would keep the old list once the keys are gone. The
  // items themselves stay, so pointers to them remain valid.
  m_useDailyTaskItems.clear();
  for (int group = 0; group < TASKGROUPCNT; ++group) Prefs::DeleteKey(getSaveKeyOfTaskGroup(group));
}

int DailyTaskMngr::OnDailyTaskEvent(GameTaskType taskType, DailyTaskEventData data) {
  int finished = 0;
  // This walks the cache itself, so nothing reached from OnEvent may clear or rebuild it.
  for (DailyTaskItem* item : getLoadedTaskItems()) {
    // The type is tested first, so a quest's OnEvent runs only for events of its own type.
    if (!item->taskType.IsSameWith(taskType) || !item->OnEvent(data)) continue;
    mNewAchieveTasks.push_back(item->id);
    ++finished;
  }
  return finished;
}

void DailyTaskMngr::ClaimDailyTaskItem(DailyTaskItem* item) {
  if (item) item->Claim();
}

}  // namespace DailyTask
