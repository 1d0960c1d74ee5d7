#include "core/home/home_dialogs.h"

#include "challenge/guides/dc_entry_guides.h"
#include "challenge/guides/dc_guide_steps.h"
#include "core/const/analytics.h"
#include "core/const/screens.h"
#include "core/records/player_data.h"
#include "meta/quests/quest_refresh_helper.h"
#include "services/analytics/analytics_util.h"
#include "ui/dialogs/dialog_manager.h"

using namespace Const::Analytics;
namespace DCGuideSteps = QRN2::DC::DCGuideSteps;

namespace {

constexpr int kFirstStoryWithDailyBonus = 2;

bool CheckAchieveGuide(int fromLevel) {
  if (PlayerData::guideInfo().isAchieveGuideDone() || PlayerData::levelInfo().unlockIndex() < fromLevel)
    return false;
  DialogManager::instance().Open("AchieveGuide");
  return true;
}

bool CheckDCGuide() {
  if (!DCGuideSteps::IsDue()) return false;
  DCGuideSteps::Pass(DCGuideSteps::Step::Pointed);
  DialogManager::instance().Open(DCButtonGuideDialog::kName);
  return true;
}

bool CheckDailyRewardDialog() {
  Stored<bool>& isDue = PlayerData::timeInfo().isShouldShowDailyReward;
  if (!isDue() || PlayerData::storyInfo().unlockStoryIndex() < kFirstStoryWithDailyBonus) return false;
  DialogManager::instance().Open(Const::Dialog::DAILY_BONUS);
  isDue = false;
  AnalyticsUtil::LogEvent(DLG_DAILY_REWARD::NAME, COMMON::SHOW_FROM, "home");
  return true;
}

}  // namespace

bool HomeDialogs::OpenFirstDue(int achieveGuideLevel) {
  return CheckAchieveGuide(achieveGuideLevel) || QuestRefreshHelper::CheckRefreshQuests() || CheckDCGuide() ||
         CheckDailyRewardDialog();
}
