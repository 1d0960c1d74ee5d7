/*
 * Fills the cards of the achievements and limited activities, and pays their rewards. Each Init()
 * picks the tier to show and then either a goal with its progress or the completed title.
 * ClaimReward() claims, pays and calls Init() again with playUpgrade set, so that the card moves
 * on to its next state. Both cards keep a pointer to the item they were given, so the item must
 * outlive their use of it.
 */
#include "meta/task_views/achieve_cards.h"

#include <fmt/format.h>

#include "engine/rig/rig_graphic.h"
#include "engine/text/text.h"
#include "meta/task_views/quest_achieve_dialog.h"
#include "services/analytics/analytics_util.h"

using namespace engine;
using namespace Achievement;

namespace {

constexpr const char* kUpgradeAnimation = "Play";
constexpr float kEmblemChangeSeconds = 0.6f;
constexpr float kBarSeconds = 0.4f;

}  // namespace

void TieredCard::PlayUpgradeAnimation() { animator->Play(kUpgradeAnimation); }

void TieredCard::Describe(Fields& fields) {
  TaskCard::Describe(fields);
  fields("textCompleteName", textCompleteName)("textCompleteDescription", textCompleteDescription);
  fields("graphicUncomplete", graphicUncomplete)("graphicComplete", graphicComplete)("animator", animator);
}

// Looks up the animation that PlayUpgradeAnimation() plays by name, so that a card without it is
// found here and not at the first claim.
void TieredCard::Validate() const {
  if (!animator->rig()->FindAnimation(kUpgradeAnimation))
    throw std::runtime_error("the animator cannot \"Play\"");
}

void TieredCard::ShowTier(std::string icon, int tier, bool playUpgrade) {
  // The emblem waits 0.6 seconds in an upgrade and has no delay otherwise. The lambda copies icon
  // and tier, since the arguments are gone by the time a delayed call runs.
  Invoke(playUpgrade ? kEmblemChangeSeconds : 0, {this, [=, this] { ShowEmblem(icon, tier); }});
}

void TieredCard::ShowGoal(const Goal& goal, bool playUpgrade) {
  graphicUncomplete->SetActive(true);
  graphicComplete->SetActive(false);
  ShowProgress(goal.description, goal.count, goal.need, playUpgrade ? kBarSeconds : 0);
  ShowReward(goal.rewardType, goal.reward);
  ShowClaimable(goal.claimable);
}

void TieredCard::ShowComplete(std::string_view name, std::string_view description) {
  graphicUncomplete->SetActive(false);
  graphicComplete->SetActive(true);
  textCompleteName->SetText(name);
  textCompleteDescription->SetText(description);
}

void AchieveItem::Init(AchievementItem& achieve, bool playUpgrade) {
  curAchieveItem = &achieve;
  const int level = achieve.levelOnShow();
  ShowTier(achieve.Image, level, playUpgrade);
  // Levels count from 0: with 3 levels the goals are 0 to 2, and level 3 means that none is left.
  if (level >= achieve.GetTotalLevelCnt())
    return ShowComplete(achieve.GetReachAchievementName(), achieve.GetDescribe());
  ShowGoal({achieve.GetDescribeByLevel(level), achieve.GetFinishCnt(), achieve.GetLevelNeedCnt(level),
            achieve.rewardType, achieve.GetLevelRewardCnt(level), achieve.IsCanClaim()},
           playUpgrade);
}

void AchieveItem::ClaimReward() {
  if (!curAchieveItem || !curAchieveItem->IsCanClaim()) return;
  AchievementItem& achieve = *curAchieveItem;
  // Read before Claim(), so that the pay is for the level the card was showing.
  const int reward = achieve.GetLevelRewardCnt(achieve.levelOnShow());
  achieve.Claim();
  SetRewardGraphicStatus(achieve);
  Pay(achieve.rewardType, reward, "reward_achievement");
  Init(achieve, true);
  PlayUpgradeAnimation();
  AnnounceClaim();
  AnalyticsUtil::LogEvent("act_achievement", "click_btn_claim",
                          fmt::format("{}_{}", achieve.id, achieve.GetCurrentLevel()));
  QuestAchieveDialog::Log("click_claim", "achievement_" + achieve.id);
}

void LimitAchieveItem::Init(AchievementLimitItem& limitAchieve, bool playUpgrade) {
  curAchieveItem = &limitAchieve;
  // Has to return before a step is looked up, since there would be none to dereference below.
  if (limitAchieve.GetSubTaskCount() == 0) return object().SetActive(false);

  const AchievementLimitSubTask& step = *limitAchieve.GetSubTaskByIndex(GetCurrentLevel(limitAchieve));
  // A step that can be claimed keeps its goal on view even after the date has passed. The title
  // takes over only when the date is over and this step has nothing to claim.
  const bool closed = !limitAchieve.IsValidDate() && !step.IsCanClaim();
  const int tier = closed ? GetLastFinishLevel(limitAchieve) : GetCurrentLevel(limitAchieve);
  ShowTier(limitAchieve.imageId, tier, playUpgrade);
  if (closed) return ShowComplete(limitAchieve.name, limitAchieve.GetSubTaskByIndex(tier)->describe);
  ShowGoal({step.describe, step.GetFinishCnt(), step.GetNeedCnt(), step.rewardType, step.rewardCnt,
            step.IsCanClaim()},
           playUpgrade);
}

void LimitAchieveItem::ClaimReward() {
  if (!curAchieveItem || !curAchieveItem->CanClaimNow()) return;
  // Taken before the claim, so that the log below names the claimed step even if the step on show
  // moves on. It is logged counting from 1.
  const int index = GetCurrentLevel(*curAchieveItem);
  AchievementLimitSubTask& step = *curAchieveItem->GetSubTaskByIndex(index);
  step.Claim();
  SetRewardGraphicStatus(step);
  Pay(step.rewardType, step.rewardCnt, "reward_achievement_limited");
  Init(*curAchieveItem, true);
  PlayUpgradeAnimation();
  AnnounceClaim();
  AnalyticsUtil::LogEvent("act_achievement_limited", "click_btn_claim",
                          fmt::format("{}_{}", step.id, index + 1));
  QuestAchieveDialog::Log("click_claim", "achievement_limited_" + step.id);
}

int LimitAchieveItem::GetLastFinishLevel(const AchievementLimitItem& limitAchieve) {
  int last = 0;
  // With steps 0 and 1 finished and step 2 not, this stops at 1. Step 0 is not tested, so the
  // result is 0 also when nothing is finished.
  while (last + 1 < limitAchieve.GetSubTaskCount() && limitAchieve.GetSubTaskByIndex(last + 1)->IsFinish())
    ++last;
  return last;
}
