#pragma once

#include <vector>

#include "engine/base/callback.h"

namespace DailyTask {
class DailyTaskItem;
}

/// Turns the quest day over. It runs from one local noon to the next.
namespace QuestRefreshHelper {

bool IsCanRefreshQuests();

/// Deals new quests if the day has turned. True when unclaimed rewards were waiting: their dialog then opens,
/// and `onDialogClose` runs when it closes.
bool CheckRefreshQuests(engine::Callback<> onDialogClose = {});

void LogEventQuestReceive(const std::vector<DailyTask::DailyTaskItem*>& quests);
void LogEventRefreshQuest();

}  // namespace QuestRefreshHelper
