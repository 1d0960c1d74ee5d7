/*
 * Does the work that task cards share: showing the reward and the claim state, paying, and
 * announcing a claim. A subclass supplies ClaimReward, which the button handler calls, and builds
 * it from the protected helpers. Pay chooses between props and coins by whether PropsOf finds a
 * counter.
 */
#include "meta/task_views/task_card.h"

#include "core/coins/coin_panel_manager.h"
#include "core/records/player_data.h"
#include "engine/text/text.h"
#include "meta/tasks/quest_achieve_messager.h"

using namespace engine;

// None matches no picture, so it hides all three.
void TaskCard::SetRewardGraphicType(GameTaskRewardType rewardType) {
  graphicRewardGem->SetActive(rewardType == GameTaskRewardType::Gem);
  graphicRewardHint->SetActive(rewardType == GameTaskRewardType::Hint);
  graphicRewardStick->SetActive(rewardType == GameTaskRewardType::Stick);
}

void TaskCard::Describe(Fields& fields) {
  Behaviour::Describe(fields);
  DescribeFace(fields);
  fields("textRewardValue", textRewardValue)("graphicRewardGem", graphicRewardGem);
  fields("graphicRewardHint", graphicRewardHint)("graphicRewardStick", graphicRewardStick);
  fields("graphicClaimEnable", graphicClaimEnable)("graphicClaimDisable", graphicClaimDisable);
  fields.Action("OnButtonClaimDown", this, &TaskCard::OnButtonClaimDown);
}

// The result points into the player's own record, so adding to it changes that record.
// TaskRewards::PropsOf holds the same mapping and has to agree with this one.
AbsProps* TaskCard::PropsOf(GameTaskRewardType rewardType) {
  if (rewardType == GameTaskRewardType::Hint) return &PlayerData::proposInfo().hint;
  return rewardType == GameTaskRewardType::Stick ? &PlayerData::proposInfo().stick : nullptr;
}

void TaskCard::ShowReward(GameTaskRewardType rewardType, int count) {
  textRewardValue->SetText("+" + std::to_string(count));
  SetRewardGraphicType(rewardType);
}

void TaskCard::ShowClaimable(bool claimable) {
  graphicClaimEnable->SetActive(claimable);
  graphicClaimDisable->SetActive(!claimable);
}

void TaskCard::Pay(GameTaskRewardType rewardType, int count, std::string reason) const {
  // Anything but a hint or a stick has no counter and is paid as coins.
  if (AbsProps* props = PropsOf(rewardType)) return props->AddFreeCount(count);
  CoinPanelManager::instance().AddCoinSafe(count, graphicRewardGem->position(), std::move(reason));
}

void TaskCard::AnnounceClaim() {
  BaseFramework::EventManager::instance().DispatchEvent(EventQuestAchieveClaim());
}
