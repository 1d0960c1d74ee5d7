/*
 * Settles the prize before the reel turns, then leads the player through collecting it. `Start`
 * hands the prize to the reel, the reel calls `ShowResult` when it has stopped, and that opens the
 * panel for the prize's type; from there a claim pays coins, plays a video or buys a pack.
 * `_stage` guards these paths: it is Turning at first, Waiting once the reel is told to stop,
 * Result while the player may choose, and Waiting again during a claim. Won coins are put in the
 * cache of `coinInfo` first, and the sum cached must equal what `PayAndClose` later pays out.
 */
#include "level/spin/game_lucky_spin_dialog.h"

#include "core/coins/coin_panel_manager.h"
#include "core/const/analytics.h"
#include "core/const/reward_tables.h"
#include "core/const/text_key.h"
#include "core/records/player_data.h"
#include "core/rewards/reward_bean_util.h"
#include "core/status_manager.h"
#include "engine/rig/rig_graphic.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/selectable.h"
#include "framework/text/localization.h"
#include "level/board/word_content.h"
#include "level/motions.h"
#include "level/screen/game_controller.h"
#include "level/spin/spin_h.h"
#include "meta/store/checkout.h"
#include "meta/store/iap_manager.h"
#include "services/ads/ad_analytics_help.h"
#include "services/ads/reward_video.h"
#include "services/analytics/analytics_util.h"
#include "ui/messages/waiting_mask.h"

using namespace engine;
using namespace Const::Analytics;
using namespace QRN2::IAP;
using BaseFramework::Format;

/// A prop that is used at once, for a video.
struct GameLuckySpinDialog::VideoProp {
  std::string_view label, adFrom, reason;
  AbsProps& props;
  // A member pointer, so that `WatchFor` can look up the board after the video has ended and call
  // Hint or Stick on it then.
  bool (WordContent::*use)();

  // Any type other than HintVideo gets the stick's row, so call this for the two video prizes
  // only. `props` refers to the player's own record, so changes to its count are not made on a
  // copy.
  static VideoProp Of(RewardType type) {
    if (type == RewardType::HintVideo) {
      return {DLG_LUCKY_SPIN::HINT_VIDEO, AD_GAME_REWARD::LUCKY_SPIN_HINT,
              ACT_PROPS_EARN::VIDEO_LUCKY_SPIN_HINT, PlayerData::proposInfo().hint, &WordContent::Hint};
    }
    return {DLG_LUCKY_SPIN::STICK_VIDEO, AD_GAME_REWARD::LUCKY_SPIN_STICK,
            ACT_PROPS_EARN::VIDEO_LUCKY_SPIN_STICK, PlayerData::proposInfo().stick, &WordContent::Stick};
  }
};

namespace {

constexpr int kSmallPrize = 20, kMiddlePrize = 40;
// The payout waits 0.1 seconds longer than the count, so that the number on screen has reached the
// total before the coins fly. Keep `kPayDelay` above `kCountSeconds`.
constexpr float kCountSeconds = 1.5f, kPayDelay = 1.6f;

void Report(std::string_view action, std::string_view label = {}) {
  AnalyticsUtil::LogEvent(DLG_LUCKY_SPIN::NAME, action, label);
}

std::string CoinLabel(const RewardPtr& prize) { return Format(DLG_LUCKY_SPIN::GEMS_X, prize->value()); }

}  // namespace

void GameLuckySpinDialog::Start() {
  // Whether a reward video can be shown at this moment is an input to the draw, so it is asked
  // first.
  _spinReward = RewardBeanUtil::GameRandomReward(GameAdManager::IsCanShowAD(Placements::kReward, "", false));
  _spin->Spin(*_itemTemplate, Const::Value::GAME_SPIN_REWARD, _spinReward,
              {this, &GameLuckySpinDialog::ShowResult});
  // The reel slows down through its own handler on this button. This one blocks the back button
  // until `ShowResult` runs; before the press, going back simply closes the dialog without a
  // prize.
  _spin->stopBtn->onClick.Add(this, [this] { SetStage(Stage::Waiting); });
  // From now on `SpinButton` ignores wrong words, unless `isMultiLuckySpin` is set.
  StatusManager::instance().isGameSpinShowed = true;
}

void GameLuckySpinDialog::OnEnable() {
  BaseDialog::OnEnable();
  // Purchase results come back by product id, so the callbacks are registered for as long as the
  // dialog is enabled, and `OnDisable` removes them under the same id. Without a pack there is
  // nothing to register.
  if (const IAPBean* pack = IAPManager::instance().spinBean()) {
    IAPListener::instance().AddIapFrom({pack->productId,
                                        IapFromInfo::kFrom,
                                        {this, &GameLuckySpinDialog::OnPurchaseSuccess},
                                        {this, &GameLuckySpinDialog::OnPurchaseFailed}});
  }
  Report(COMMON::SHOW);
}

void GameLuckySpinDialog::OnDisable() {
  if (const IAPBean* pack = IAPManager::instance().spinBean())
    IAPListener::instance().RemoveIapFrom(pack->productId);
  Report(COMMON::CLOSE);
  BaseDialog::OnDisable();
}

// The three buttons respond in the Result stage alone. Leaving that stage before a claim starts is
// what keeps a second tap from paying twice.
void GameLuckySpinDialog::SetStage(Stage stage) {
  _stage = stage;
  for (const auto& button : {_claimBtn, _claimVideoBtn, _buyBtn})
    button->set_interactable(stage == Stage::Result);
}

void GameLuckySpinDialog::OnBackClick() {
  // Buying does not change the stage, which stays Result, so the mask has to be tested as well to
  // hold the dialog open during a purchase.
  if (_stage == Stage::Waiting || _waitingMask->object().activeSelf()) return;
  // Coins are claimed at their plain value, without the video. A video prop or a pack is given up
  // by going back.
  _stage == Stage::Result && _spinReward->type() == RewardType::Coin ? OnClaim() : Close();
}

void GameLuckySpinDialog::ShowResult() {
  SetStage(Stage::Result);
  _reelPanel->SetActive(false);
  _resultPanel->SetActive(true);
  switch (const RewardType type = _spinReward->type()) {
    case RewardType::Coin:
      return ShowCoins();
    case RewardType::HintVideo:
      return ShowVideoProp(VideoProp::Of(type), *_hintResult);
    case RewardType::StickVideo:
      return ShowVideoProp(VideoProp::Of(type), *_stickResult);
    case RewardType::Recharge:
      return ShowPack();
    default:
      return;
  }
}

void GameLuckySpinDialog::ShowCoins() {
  // The prize is cached as soon as it is shown, before any claim. `OnClaim` then pays this sum
  // from the cache, and `Multiply` adds only the difference to it.
  PlayerData::coinInfo().CacheCoin(_spinReward->value());
  Report(DLG_LUCKY_SPIN::SHOW_SPIN_RESULT, CoinLabel(_spinReward));
  _coinResult->SetActive(true);
  _coinText->SetText(Format("+{0}", _spinReward->value()));
  _claimBtn->object().SetActive(true);
  // With no video to offer, the player is left with the plain claim button.
  if (!GameAdManager::IsCanShowAD(Placements::kReward, AD_GAME_REWARD::LUCKY_SPIN_GEMS, true)) return;
  Report(DLG_LUCKY_SPIN::SHOW_BTN_VIDEO, CoinLabel(_spinReward));
  _claimVideoBtn->object().SetActive(true);
  _claimVideoText->SetText(
      BaseFramework::Localize(Const::TextKey::DLG_COMMON_BTN_CLAIMX, _spinReward->rate()));
}

void GameLuckySpinDialog::ShowVideoProp(const VideoProp& prop, Object& panel) {
  ADAnalyticsHelp::ADCall(Placements::kReward, prop.adFrom);
  Report(DLG_LUCKY_SPIN::SHOW_SPIN_RESULT, prop.label);
  Report(DLG_LUCKY_SPIN::SHOW_BTN_VIDEO, prop.label);
  panel.SetActive(true);
  // For these prizes the ordinary claim button starts the video, because `OnClaim` sends any prize
  // but coins to `WatchFor`.
  _claimBtn->object().SetActive(true);
}

void GameLuckySpinDialog::ShowPack() {
  Report(DLG_LUCKY_SPIN::SHOW_SPIN_RESULT, DLG_LUCKY_SPIN::BUY_GEMS);
  const IAPBean* pack = IAPManager::instance().spinBean();
  _rechargeResult->SetActive(true);
  _buyBtn->object().SetActive(true);
  // If there is no pack, the amount falls back to the reward's own value and the price text is
  // left as it was.
  _packText->SetText(Format("+{0}", pack ? pack->coin : _spinReward->value()));
  if (pack) _priceText->SetText(Checkout::PriceText(pack->price));
}

void GameLuckySpinDialog::OnClaim() {
  // Must come before either branch: it disables the buttons and the back action until the video or
  // the payout is over.
  SetStage(Stage::Waiting);
  if (_spinReward->type() != RewardType::Coin) return WatchFor(VideoProp::Of(_spinReward->type()));
  Report(DLG_LUCKY_SPIN::SHOW_REWARD_RESULT, CoinLabel(_spinReward));
  PayAndClose(_spinReward->value(), ACT_GEMS_EARN::REWARD_LUCKY_SPIN);
}

void GameLuckySpinDialog::WatchFor(const VideoProp& prop) {
  // `prop` is captured by copy because `OnClaim` passes a temporary, which is gone by the time the
  // video ends.
  const auto use = [this, prop] {
    Close();
    Report(DLG_LUCKY_SPIN::SHOW_REWARD_RESULT, prop.label);
    prop.props.AddFreeCount(1, prop.reason);
    // With no board to use it on, the player keeps it.
    const GameController* level = GameController::GetInstance();
    if (!level || level->wordContent->commonStatus != CommonStatus::Enable) return;
    // The free prop just added is spent again before it is used, so the count ends where it began:
    // +1, then -1. Both steps carry the same reason.
    prop.props.CostFreeCount(prop.reason);
    (*level->wordContent.*prop.use)();
  };
  Report(DLG_LUCKY_SPIN::CLICK_BTN_VIDEO, prop.label);
  // If the video fails, the dialog closes and no prop is given.
  ShowRewardVideo(prop.adFrom, {this, use}, {this, &GameLuckySpinDialog::Close});
}

void GameLuckySpinDialog::OnClaimWithVideo() {
  // A failed video costs the player nothing: the choice comes back with the video button hidden,
  // and the plain coins are still in the cache for `OnClaim`.
  const auto fallBack = [this] {
    SetStage(Stage::Result);
    _claimVideoBtn->object().SetActive(false);
  };
  SetStage(Stage::Waiting);
  Report(DLG_LUCKY_SPIN::CLICK_BTN_VIDEO, CoinLabel(_spinReward));
  ShowRewardVideo(AD_GAME_REWARD::LUCKY_SPIN_GEMS, {this, [this] { StartRoutine(Multiply()); }},
                  {this, fallBack});
}

Routine GameLuckySpinDialog::Multiply() {
  const int coins = _spinReward->value(), total = coins * _spinReward->rate();
  // `ShowCoins` has already cached the plain prize, so only the rest is added. With 20 coins and a
  // rate of 3, total is 60 and 40 is cached here, which makes up the 60 paid below.
  PlayerData::coinInfo().CacheCoin(total - coins);
  _coinImage->SetActive(false);
  _coinAnimation->object().SetActive(true);
  // `at` throws if the chosen name is missing, so the list needs three entries: 20 coins plays
  // entry 0, 40 entry 1, and a prize of 30 would play entry 2.
  _coinAnimation->Play(_animationName.at(coins == kSmallPrize ? 0 : coins == kMiddlePrize ? 1 : 2));
  tween::Count(this, coins, total, kCountSeconds,
               [this](int shown) { _coinText->SetText(Format("+{0}", shown)); });
  Report(DLG_LUCKY_SPIN::SHOW_REWARD_RESULT, Format(DLG_LUCKY_SPIN::GEMS_X_VIDEO, coins));
  co_await Seconds(kPayDelay);
  PayAndClose(total, ACT_GEMS_EARN::VIDEO_LUCKY_SPIN);
}

// `coins` has to be covered by earlier `CacheCoin` calls. The dialog is closed by the callback
// rather than here, so it stays up, in the Waiting stage, while the coins fly.
void GameLuckySpinDialog::PayAndClose(int coins, std::string from) {
  CoinPanelManager::instance().AddCoinFromCache(coins, CenterOf(*_coinFlyStart), std::move(from),
                                                {this, &GameLuckySpinDialog::Close});
}

void GameLuckySpinDialog::OnBuy() { Checkout::Buy(IAPManager::instance().spinBean(), *_waitingMask); }

bool GameLuckySpinDialog::OnPurchaseSuccess(const IAPBean& pack) {
  Report(DLG_LUCKY_SPIN::SHOW_REWARD_RESULT, DLG_LUCKY_SPIN::BUY_GEMS);
  // The fly-start positions are read from this dialog's objects, so the grant comes before
  // `Close`.
  Checkout::Grant(pack, {CenterOf(*_coinFlyStart), CenterOf(*_hintFlyStart), CenterOf(*_stickFlyStart)});
  _waitingMask->Hide();
  Close();
  return true;
}

// The stage is still Result, so once the mask is gone the buy button can be pressed again.
bool GameLuckySpinDialog::OnPurchaseFailed(const IAPBean&, const PurchaseFailureReason&) {
  _waitingMask->Hide();
  return true;
}

void GameLuckySpinDialog::Describe(Fields& fields) {
  BaseDialog::Describe(fields);
  fields("reelPanel", _reelPanel)("spin", _spin)("itemTemplate", _itemTemplate)("resultPanel", _resultPanel);
  fields("coinResult", _coinResult)("hintResult", _hintResult)("stickResult", _stickResult);
  fields("rechargeResult", _rechargeResult)("packText", _packText)("priceText", _priceText);
  fields("coinImage", _coinImage)("coinAnimation", _coinAnimation)("animationName", _animationName);
  fields("coinFlyStart", _coinFlyStart)("hintFlyStart", _hintFlyStart)("stickFlyStart", _stickFlyStart);
  fields("coinText", _coinText)("claimBtn", _claimBtn)("claimVideoBtn", _claimVideoBtn);
  fields("claimVideoText", _claimVideoText)("buyBtn", _buyBtn)("waitingMask", _waitingMask);
  // The claim and buy handlers are exposed by name here; `Start` does not attach them to their
  // buttons.
  fields.Action("OnClaim", this, &GameLuckySpinDialog::OnClaim);
  fields.Action("OnClaimWithVideo", this, &GameLuckySpinDialog::OnClaimWithVideo);
  fields.Action("OnBuy", this, &GameLuckySpinDialog::OnBuy);
}
