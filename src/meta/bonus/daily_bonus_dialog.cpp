/*
 * Draws today's login bonus, stores it and plays its reveal, then makes it fly on the claim. Init
 * draws and saves in one go as the dialog wakes; the claim uses the _bonus and _today that it
 * left, and the dialog leaves half a second later. The first time, leaving leads through the guide
 * dialog, whose closing closes this one.
 */
#include "meta/bonus/daily_bonus_dialog.h"

#include "core/const/analytics.h"
#include "core/const/reward_tables.h"
#include "core/records/player_data.h"
#include "core/rewards/reward_claim.h"
#include "meta/bonus/daily_bonus_item.h"
#include "services/analytics/analytics_util.h"
#include "ui/dialogs/dialog_manager.h"

using namespace Const::Analytics;
using namespace engine;
using AnalyticsUtil::LogEvent;

namespace {

constexpr char kGuideDialog[] = "DailyBonusGuide";
// Outlasts the reveal in DailyBonusItem, which takes 1.2 + 0.45 = 1.65 seconds.
constexpr float kClaimButtonDelay = 2;
constexpr float kLeaveDelay = 0.5f;

Rewards RewardsOf(const Bonus& bonus) {
  return {bonus.coin, bonus.hint, bonus.stick, bonus.hintHalfTime, bonus.stickHalfTime};
}

}  // namespace

void DailyBonusDialog::Awake() {
  BaseDialog::Awake();
  Init(BonusWeekInfo::Load().value_or(BonusWeekInfo()));
}

void DailyBonusDialog::Init(BonusWeekInfo week) {
  _today = 0;
  // Ends with _today at week.nextDayIndex. AddBonus then moves that index on, back to 0 on the
  // seventh day, so _today keeps the cell to show.
  for (const Bonus& earlier : week.GetPreviousBonuses()) items.at(_today++)->Init(earlier, /*opened=*/true);
  // Each of the seven days needs at least one choice, as the draw is dereferenced here.
  _bonus = *Bonus::GetRandom(Const::Value::DAILY_BONUS.at(_today));
  week.AddBonus(_bonus);
  week.Save();
  LogEvent(DLG_DAILY_REWARD::NAME, COMMON::SHOW, PlayerData::timeInfo().loginDayCount());
  RewardClaim::PutAside(RewardsOf(_bonus));

  items.at(_today)->Init(_bonus, /*opened=*/false);
  items.at(_today)->PlayOpen();
  claimButton->SetActive(false);
  Invoke(kClaimButtonDelay, {this, [this] { claimButton->SetActive(true); }});
}

void DailyBonusDialog::OnButtonClaimDown() {
  // The button stays active until the dialog leaves, so only the first press may claim.
  if (std::exchange(_isClaimed, true)) return;
  Invoke(kLeaveDelay, {this, &DailyBonusDialog::Leave});

  const DailyBonusItem& cell = *items.at(_today);
  RewardClaim::Claim(RewardsOf(_bonus),
                     {cell.CoinGraphic(), cell.HintGraphic(), cell.StickGraphic(), *trailTemplate},
                     ACT_PROPS_EARN::REWARD_DAILY);
  LogEvent(DLG_DAILY_REWARD::NAME, COMMON::CLICK_BTN_CLAIM);
  LogEvent(DLG_DAILY_REWARD::NAME, COMMON::CLOSE);
}

void DailyBonusDialog::Leave() {
  Stored<bool>& isGuideDone = PlayerData::guideInfo().isDailyBonusGuideDone;
  if (isGuideDone()) return Close();
  isGuideDone = true;
  DialogManager::instance().Open(kGuideDialog, {this, [this](Dialog& guide) {
                                                  guide.OnClose({this, &DailyBonusDialog::Close});
                                                }});
}

void DailyBonusDialog::Describe(Fields& fields) {
  BaseDialog::Describe(fields);
  fields("items", items)("claimButton", claimButton)("trailTemplate", trailTemplate);
  fields.Action("OnButtonClaimDown", this, &DailyBonusDialog::OnButtonClaimDown);
}
