/*
 * Supplies the two card tabs with their items from the achievement managers, and tells
 * CardListPanel which cards to move to the end once all are built.
 */
#include "meta/task_views/achieve_panels.h"

#include "meta/achievements/achievement_limit_mngr.h"
#include "meta/achievements/achievement_mngr.h"

using namespace Achievement;

void AchievePanel::ListItems(std::vector<AchievementItem*>& items) const {
  AchievementMngr::instance().GetAllAchievement(items);
}

bool AchievePanel::IsSpent(const AchievementItem& item) const {
  return item.IsFinished() && !item.IsCanClaim();
}

void LimitAchievePanel::ListItems(std::vector<AchievementLimitItem*>& items) const {
  AchievementLimitMngr::instance().GetAllAchievementLimit(items);
}

// An activity still within its date is not spent, even with nothing left to claim.
bool LimitAchievePanel::IsSpent(const AchievementLimitItem& item) const {
  return !item.IsValidDate() && !IsLimitAchieveCanClaim(item);
}
