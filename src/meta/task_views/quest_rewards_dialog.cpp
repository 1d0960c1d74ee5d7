/*
 * Shows the rewards of past quests and hands them to RewardClaim when the button is pressed. Offer
 * puts them aside before the dialog opens; Init then fills one cell for each kind and has FitCells
 * size the visible ones. The claim handler works once, starts the closing timer and claims the
 * rewards that Init stored.
 */
#include "meta/task_views/quest_rewards_dialog.h"

#include <fmt/format.h>

#include "core/rewards/reward_claim.h"
#include "engine/text/text.h"
#include "engine/ui/layout.h"
#include "services/analytics/analytics_util.h"
#include "ui/dialogs/dialog_manager.h"

using namespace engine;

namespace {

constexpr float kCloseSeconds = 1;

void LogReceive(std::string_view action) { AnalyticsUtil::LogEvent("dlg_quest_receive", action, "null"); }

}  // namespace

void QuestRewardsDialog::Offer(const Rewards& rewards, Callback<> onClose) {
  RewardClaim::PutAside(rewards);
  // Captures copies, so the closure does not depend on the caller's objects.
  const auto show = [rewards, onClose](QuestRewardsDialog& dialog) {
    dialog.Init(rewards);
    dialog.OnClose({&dialog, [onClose](Dialog&) { onClose(); }});
  };
  DialogManager::instance().Open<QuestRewardsDialog>("QuestRewards",
                                                     Callback<QuestRewardsDialog&>::Unowned(show), onClose);
}

void QuestRewardsDialog::Init(const Rewards& rewards) {
  _rewards = rewards;
  const auto show = [](Ref<Object> cell, Ref<Text> label, int amount, std::string_view pattern) {
    // A kind with no amount hides its cell; 30 reads "+30" or "30min", depending on the pattern.
    cell->SetActive(amount > 0);
    label->SetText(fmt::format(fmt::runtime(pattern), amount));
  };
  show(rewardGem, textGem, rewards.gem, "+{0}");
  show(rewardHint, textHint, rewards.hint, "+{0}");
  show(rewardStick, textStick, rewards.stick, "+{0}");
  show(rewardHintHalfCost, textHintHalfTime, rewards.hintHalfTime, "{0}min");
  show(rewardStickHalfCost, textStickHalfTime, rewards.stickHalfTime, "{0}min");
  // Has to follow the calls above, since it counts the cells they left active.
  FitCells();
}

void QuestRewardsDialog::OnButtonClaimDown() {
  // exchange returns the old value, so a second press before the dialog closes claims nothing
  // more.
  if (std::exchange(isClaimed, true)) return;
  Invoke(kCloseSeconds, {this, &QuestRewardsDialog::Close});
  OnClose([](Dialog&) { LogReceive("close"); });

  RewardClaim::Claim(_rewards,
                     {*rewardGem, *rewardHint->Find("Icon"), *rewardStick->Find("Icon"), *trailTemplate});
  LogReceive("click_claim");
}

void QuestRewardsDialog::Describe(Fields& fields) {
  BaseDialog::Describe(fields);
  fields("layout", layout)("preferSize", preferSize)("trailTemplate", trailTemplate);
  fields("rewardGem", rewardGem)("rewardHint", rewardHint)("rewardStick", rewardStick);
  fields("rewardHintHalfCost", rewardHintHalfCost)("rewardStickHalfCost", rewardStickHalfCost);
  fields("textGem", textGem)("textHint", textHint)("textStick", textStick);
  fields("textHintHalfTime", textHintHalfTime)("textStickHalfTime", textStickHalfTime);
  fields.Action("OnButtonClaimDown", this, &QuestRewardsDialog::OnButtonClaimDown);
}

void QuestRewardsDialog::FitCells() {
  const Object& grid = layout->object();
  // At least 1, so that a grid with every cell hidden does not divide by zero.
  const int cells = std::max<int>(std::ranges::count_if(grid.children(), &Object::activeSelf), 1);
  // Shares the width out in one row, up to preferSize: at width 500 and spacing 10, 4 cells get
  // (500 - 30) / 4 = 117.5, while 2 would get 245 and stop at 160.
  const float side = std::min(preferSize, (grid.size().x - layout->spacing.x * (cells - 1)) / cells);
  layout->columns = cells;
  layout->cellSize = Vec2(side);
  for (const auto& cell : grid.children()) cell->set_size(Vec2(side));
}
