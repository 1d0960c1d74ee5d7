/*
 * Tries the home screen's dialogs in a fixed order: a check here either opens its dialog and ends
 * the search, or returns false and lets the next one try.
 */
#include "core/home/home_dialogs.h"

#include "challenge/guides/dc_entry_guides.h"
#include "challenge/guides/dc_guide_steps.h"
#include "core/const/screens.h"
#include "core/records/player_data.h"
#include "meta/bonus/daily_bonus_due.h"
#include "meta/quests/quest_refresh_helper.h"
#include "meta/task_views/achieve_button.h"
#include "ui/dialogs/dialog_manager.h"

namespace DCGuideSteps = QRN2::DC::DCGuideSteps;

namespace {

bool CheckAchieveGuide(int fromLevel) {
  // unlockIndex counts from zero and so equals the number of levels passed: with 5 asked for,
  // index 4 is refused and 5 accepted.
  if (PlayerData::guideInfo().isAchieveGuideDone() || PlayerData::levelInfo().unlockIndex() < fromLevel)
    return false;
  DialogManager::instance().Open(AchieveGuideDialog::kName);
  return true;
}

bool CheckDCGuide() {
  if (!DCGuideSteps::IsDue()) return false;
  DCGuideSteps::Pass(DCGuideSteps::Step::Pointed);
  DialogManager::instance().Open(DCButtonGuideDialog::kName);
  return true;
}

bool CheckDailyRewardDialog() {
  if (!IsDailyBonusDue()) return false;
  DialogManager::instance().Open(Const::Dialog::DAILY_BONUS);
  MarkDailyBonusShown("home");
  return true;
}

}  // namespace

bool HomeDialogs::OpenFirstDue(int achieveGuideLevel) {
  // The order is the priority. Later checks do not run once one succeeds, so a bonus that loses
  // its turn is not marked as shown.
  return CheckAchieveGuide(achieveGuideLevel) || QuestRefreshHelper::CheckRefreshQuests() || CheckDCGuide() ||
         CheckDailyRewardDialog();
}
