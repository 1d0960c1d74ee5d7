#include "meta/bonus/daily_bonus_dialog.h"

#include "core/coins/coin_panel_manager.h"
#include "core/const/analytics.h"
#include "core/const/reward_tables.h"
#include "core/records/player_data.h"
#include "engine/ui/selectable.h"
#include "framework/event_manager.h"
#include "meta/bonus/daily_bonus_item.h"
#include "meta/task_views/task_rewards.h"
#include "services/analytics/analytics_util.h"
#include "ui/dialogs/dialog_manager.h"

using namespace Const::Analytics;
using namespace engine;
using AnalyticsUtil::LogEvent;
using TaskRewards::TargetOf;

namespace {

constexpr char kGuideDialog[] = "DailyBonusGuide";
constexpr float kClaimButtonDelay = 2;
constexpr float kLeaveDelay = 0.5f;

}  // namespace

void DailyBonusDialog::Awake() {
  BaseDialog::Awake();
  Init(BonusWeekInfo::Load().value_or(BonusWeekInfo()));
}

void DailyBonusDialog::Init(BonusWeekInfo week) {
  _today = 0;
  for (const Bonus& earlier : week.GetPreviousBonuses()) items.at(_today++)->Init(earlier, /*opened=*/true);
  _bonus = *Bonus::GetRandom(Const::Value::DAILY_BONUS.at(_today));
  week.AddBonus(_bonus);
  week.Save();
  LogEvent(DLG_DAILY_REWARD::NAME, COMMON::SHOW, PlayerData::timeInfo().loginDayCount());
  PutAside();

  items.at(_today)->Init(_bonus, /*opened=*/false);
  items.at(_today)->PlayOpen();
  claimButton->SetActive(false);
  Invoke(kClaimButtonDelay, {this, [this] { claimButton->SetActive(true); }});
}

void DailyBonusDialog::PutAside() {
  PropsInfo& props = PlayerData::proposInfo();
  PlayerData::coinInfo().CacheCoin(_bonus.coin);
  props.hint.CacheFreeCount(_bonus.hint);
  props.stick.CacheFreeCount(_bonus.stick);
  props.hint.CacheCostHalveTime(_bonus.hintHalfTime);
  props.stick.CacheCostHalveTime(_bonus.stickHalfTime);
}

void DailyBonusDialog::OnButtonClaimDown() {
  if (std::exchange(_isClaimed, true)) return;
  Invoke(kLeaveDelay, {this, &DailyBonusDialog::Leave});

  const DailyBonusItem& cell = *items.at(_today);
  PropsInfo& props = PlayerData::proposInfo();
  if (_bonus.coin > 0)
    CoinPanelManager::instance().AddCoinFromCache(_bonus.coin, cell.CoinGraphic().position(),
                                                  ACT_GEMS_EARN::REWARD_DAILY);
  if (_bonus.hint > 0)
    FlyProps(props.hint, _bonus.hint, cell.HintGraphic(), TargetOf(GameTaskRewardType::Hint));
  if (_bonus.stick > 0) {
    FlyProps(props.stick, _bonus.stick, cell.StickGraphic(), TargetOf(GameTaskRewardType::Stick));
    BaseFramework::EventManager::instance().DispatchEvent(StickEvent());
  }
  props.hint.costHalveCache.Take(_bonus.hintHalfTime).Land();
  props.stick.costHalveCache.Take(_bonus.stickHalfTime).Land();
  LogEvent(DLG_DAILY_REWARD::NAME, COMMON::CLICK_BTN_CLAIM);
  LogEvent(DLG_DAILY_REWARD::NAME, COMMON::CLOSE);
}

void DailyBonusDialog::FlyProps(AbsProps& props, int count, const Object& source, Vec2 target) {
  const PendingReward uses = props.freeCache.Take(count);
  FlyRewardTo(source, target, {&props, [uses] { uses.Land(ACT_PROPS_EARN::REWARD_DAILY); }});
}

void DailyBonusDialog::FlyRewardTo(const Object& source, Vec2 target, Callback<> onComplete) {
  TaskRewards::FlyRewardTo(source, *trailTemplate, target, std::move(onComplete));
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
