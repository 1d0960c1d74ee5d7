/*
 * Lets the player pick one gift box, reveals a random reward in it and pays that when the dialog
 * closes. Pick draws the reward, caches it and registers Pay before Reveal starts, so the payment
 * does not depend on the animation finishing. _isCoins and _amount carry the result from Pick to
 * Reveal and Pay.
 */
#include "meta/bonus/daily_reward_dialog.h"

#include "core/coins/coin_panel_manager.h"
#include "core/const/analytics.h"
#include "core/const/asset_bundle.h"
#include "core/const/text_key.h"
#include "core/records/player_data.h"
#include "core/rewards/reward_bean_util.h"
#include "engine/rig/rig_graphic.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/selectable.h"
#include "framework/text/localization.h"
#include "services/analytics/analytics_util.h"
#include "ui/audio/sound_manager.h"

using namespace BaseFramework;
using namespace Const::Analytics;
using namespace engine;
using AnalyticsUtil::LogEvent;

namespace {

constexpr float kGatherSeconds = 0.3f;
constexpr float kOpenSeconds = 1.2f;

}  // namespace

void DailyRewardDialog::Awake() {
  BaseDialog::Awake();
  LogEvent(DLG_DAILY_REWARD::NAME, COMMON::SHOW);
  for (int index = 0; index < std::ssize(boxes); ++index)
    boxes[index]->onClick.Add(this, [this, index] { Pick(index); });
}

void DailyRewardDialog::Pick(int index) {
  // A positive _amount doubles as the mark that a box was picked, so further presses on any box
  // are ignored.
  if (_amount > 0) return;
  const RewardPtr reward = RewardBeanUtil::GetDailyRandomReward();
  // Whatever is not coins is treated as half-price time for hints.
  _isCoins = reward->type() == RewardType::Coin;
  _amount = reward->value();
  _isCoins ? PlayerData::coinInfo().CacheCoin(_amount)
           : PlayerData::proposInfo().hint.CacheCostHalveTime(_amount);
  // Registered only here, so closing without a pick pays nothing, and the guard above keeps it to
  // one payment.
  OnClose({this, &DailyRewardDialog::Pay});

  LogEvent(DLG_DAILY_REWARD::NAME, DLG_DAILY_REWARD::CLICK_REWARD, index + 1);
  LogEvent(DLG_DAILY_REWARD::NAME,
           _isCoins ? DLG_DAILY_REWARD::SHOW_REWARD_GEMS : DLG_DAILY_REWARD::SHOW_REWARD_HINT_DISCOUNT,
           _amount);
  SoundManager::instance().Play(Const::AssetBundle::Name::SOUND_DAILY_REWARD);
  StartRoutine(Reveal(index));
}

Routine DailyRewardDialog::Reveal(int index) {
  for (const Ref<Button>& box : boxes) {
    box == boxes[index] ? tween::AnchorPosX(box->object(), 0, kGatherSeconds)
                        : tween::Scale(box->object(), 0.f, kGatherSeconds);
  }
  const Ref<RigGraphic> gift = boxes[index]->object().GetComponentInChildren<RigGraphic>();
  gift->Play("open");
  // The looping pose, the prize and the claim button wait here until the opening animation has had
  // its time.
  co_await Seconds(kOpenSeconds);
  gift->Play("opened", /*loop=*/true);
  (_isCoins ? coinPicture : hintPicture)->SetActive(true);
  note->SetText(_isCoins ? Format("+{0}", _amount)
                         : Localize(Const::TextKey::DLG_DAILYREWARD_HINTTIME, _amount));
  claimButton->SetActive(true);
}

void DailyRewardDialog::Pay() {
  // Must draw on the cache that Pick filled, with the same amount.
  if (!_isCoins) return PlayerData::proposInfo().hint.costHalveCache.Take(_amount).Land();
  CoinPanelManager::instance().AddCoinFromCache(_amount, coinPicture->position(),
                                                ACT_GEMS_EARN::REWARD_DAILY);
}

void DailyRewardDialog::Describe(Fields& fields) {
  BaseDialog::Describe(fields);
  fields("boxes", boxes)("note", note)("coinPicture", coinPicture)("hintPicture", hintPicture)("claimButton",
                                                                                               claimButton);
}
