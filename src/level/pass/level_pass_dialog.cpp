/*
 * Runs the dialog after a passed level, from the title's entry to the change of scene. Init finds
 * out whether the section is finished and starts the timeline, which uncovers the chip and later
 * the buttons. Coins are not paid on the spot: PayBeforeClose stores the payment in beforeClose.
 * The continue and claim buttons and the back key go through Leave, which may show an
 * interstitial, then runs the payment and closes; the close handler starts the next scene. The
 * stage guards this path while a video or the reel is running.
 */
#include "level/pass/level_pass_dialog.h"

#include "core/coins/coin_panel_manager.h"
#include "core/const/analytics.h"
#include "core/const/asset_bundle.h"
#include "core/const/reward_tables.h"
#include "core/const/screens.h"
#include "core/const/services.h"
#include "core/records/player_data.h"
#include "core/rewards/reward_bean_util.h"
#include "core/settings/notification_util.h"
#include "core/status_manager.h"
#include "engine/rig/rig_graphic.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "framework/extensions/line_util.h"
#include "framework/text/format.h"
#include "level/motions.h"
#include "level/pass/level_pass_chip_collect_item.h"
#include "level/screen/game_controller.h"
#include "level/spin/spin_h.h"
#include "level/spin/spin_item.h"
#include "services/abtest/ab_test_manager.h"
#include "services/ads/reward_video.h"
#include "services/analytics/analytics_util.h"
#include "story/angel_ani.h"
#include "ui/audio/sound_manager.h"
#include "ui/transition/scene_transition_manager.h"

using namespace engine;
using namespace Const::Analytics;
using namespace Const::AssetBundle::Name;
using namespace Const::Value;
using AnalyticsUtil::LogEvent;
using BaseFramework::Format;

namespace {

constexpr float kChipDelay = 0.4f, kChipInSeconds = 0.2f, kDoorSeconds = 0.8f;
// Both waits start with the chip's count. Its bar takes 0.5 seconds and its door 0.8, so they are
// done at 1.3, within the 1.6; a finished section waits longer because its glow only begins then.
constexpr float kProgressSeconds = 1.6f, kSectionProgressSeconds = 2.4f;
constexpr float kAngelSeconds = 3, kAngelLead = 1;
constexpr int kAngelSmoothness = 10;
constexpr float kButtonInSeconds = 0.1f;
constexpr float kNextSceneDelay = 0.65f;

void GrowIn(Object& object, float seconds) {
  object.set_localScale(0);
  tween::Scale(object, 1, seconds);
}

void GoToStory() {
  StatusManager::instance().storyShowFrom = COMMON::GAME;
  // WordSwiped reports only levels above this mark, so without the reset the first levels of the
  // next section would go unreported.
  PlayerData::funnelInfo().playLevel = -1;
  SceneTransitionManager::ChangeScene(Const::Scene::STORY, 0);
}

void GoToNextLevel() {
  StatusManager::instance().gameShowFrom = COMMON::LEVELPASS;
  SceneTransitionManager::ChangeScene(Const::Scene::GAME, 0, GameController::PrepareLoadDialog());
}

}  // namespace

void LevelPassDialog::Init(int levelIndex) {
  SoundManager::instance().Play(SOUND_LEVELPASS_TITLE);
  _levelStructInfo = LevelUtil::GetLevelStructInfo(levelIndex);
  _isSectionPass = _levelStructInfo.levelIndexInSection + 1 == _levelStructInfo.levelCountInSection;
  StartRoutine(PlayTimeline());

  _coinPanel->SetActive(_isSectionPass);
  // beforeClose holds a single payment. A finished section takes it for its reward, and the video
  // offer, whose prize needs the same slot, is made only for other levels.
  if (_isSectionPass) {
    _coinText->SetText(Format("+{0}", SECTION_PASS_REWARD));
    PayBeforeClose(SECTION_PASS_REWARD, _coinFlyStart, ACT_GEMS_EARN::REWARD_FRAGMENT);
  } else if (CheckLevelCanShowAd()) {
    _videoPanel->SetActive(true);
    Report(SCR_LEVEL_PASS::SHOW_BTN_VIDEO);
  }
  NotificationUtil::SetNotification();
  Report(COMMON::SHOW);
  LogEvent(ACT_LEVEL_PASS::NAME, ACT_LEVEL_PASS::FINISH_LEVEL,
           LevelUtil::AanlyticsLevelName(_levelStructInfo));

  // The dialog is gone before the delay is over, so the transition keeps the time.
  OnClose({this, [next = _isSectionPass ? &GoToStory : &GoToNextLevel](auto&) {
             SceneTransitionManager::instance().Invoke(kNextSceneDelay, next);
           }});
}

void LevelPassDialog::Report(std::string_view action) const {
  LogEvent(SCR_LEVEL_PASS::NAME, action, LevelUtil::AanlyticsLevelName(_levelStructInfo));
}

bool LevelPassDialog::CheckLevelCanShowAd() const {
  return Const::Method::IS_LEVEL_PASS_SPIN_ENABLE(_levelStructInfo) &&
         GameAdManager::IsCanShowAD(Placements::kReward, AD_GAME_REWARD::LEVEL_PASS_BUTTON, true);
}

// The coins were put aside when they were won, so they are paid even if the game ends before the dialog does.
void LevelPassDialog::PayBeforeClose(int coins, Ref<Object> origin, std::string from) {
  // The origin's centre is measured when the dialog closes, not now, so the object may still be
  // hidden or moving at this point. The closing callback travels with the coins, and whoever runs
  // beforeClose must not close the dialog as well.
  beforeClose = {this, [coins, origin, from](Callback<> close) {
                   CoinPanelManager::instance().AddCoinFromCache(coins, CenterOf(*origin), from, close);
                 }};
}

// The buttons appear after 0.4 + 0.2 + 1.6 = 2.2 seconds, or after 0.4 + 0.2 + 2.4 + 1 = 4 seconds
// when the section is finished.
Routine LevelPassDialog::PlayTimeline() {
  _titleAnimation->Play(_aniNames.at(0));
  // Queued behind the entry on the same track, so the loop takes over when the entry ends. Both
  // names must be set, since at() throws if one is absent.
  _titleAnimation->player().AddAnimation(0, _aniNames.at(1), true);

  co_await Seconds(kChipDelay);
  _middlePanel->SetActive(true);
  // Has to precede PlayProgress, which counts on from the level stored here.
  _chipItem->Init(_levelStructInfo);
  GrowIn(_chipItem->object(), kChipInSeconds);
  co_await Seconds(kChipInSeconds);
  _chipItem->PlayProgress(kDoorSeconds);

  co_await Seconds(_isSectionPass ? kSectionProgressSeconds : kProgressSeconds);
  if (_isSectionPass) {
    FlyAngel();
    // The flight lasts 3 seconds and is not waited for: the buttons come in after the first, while
    // the angel is still on its way.
    co_await Seconds(kAngelLead);
  }
  _bottomPanel->SetActive(true);
  for (const auto& child : _bottomPanel->children()) GrowIn(*child, kButtonInSeconds);
}

void LevelPassDialog::FlyAngel() {
  std::vector<Vec2> points;
  // The children's order is the order of the flight. At least one is needed, because the angel is
  // placed at the first point.
  for (const auto& point : _angelPath->children()) points.push_back(point->position());
  SoundManager::instance().Play(SOUND_LEVELPASS_ANGEL);

  Object& angel = _angelAni->object();
  angel.set_position(points.front());
  angel.SetActive(true);
  _angelAni->PlayAnimation(AngelAni::AniType::Celebrate, true);
  tween::Path(angel, BaseFramework::LineUtil::GetSmoothPoints(points, kAngelSmoothness), kAngelSeconds)
      .SetEase(Ease::Linear)
      .OnComplete({&angel, [&angel] { angel.SetActive(false); }});
}

void LevelPassDialog::OnGetCoinClick() {
  // Runs when the video gives no reward. It reopens the dialog and hides the offer, so the video
  // button can stay disabled.
  const auto fallBack = [this] {
    _stage = Stage::Open;
    _videoPanel->SetActive(false);
    _continueBtn->set_interactable(true);
  };
  Report(SCR_LEVEL_PASS::CLICK_BTN_VIDEO);
  _stage = Stage::Video;
  // Stays set even when the video falls through, so a player who asked for one gets no
  // interstitial on leaving.
  _isShowRewardAd = true;
  _getCoinBtn->set_interactable(false);
  _continueBtn->set_interactable(false);
  ShowRewardVideo(AD_GAME_REWARD::LEVEL_PASS_BUTTON, {this, &LevelPassDialog::StartReel}, {this, fallBack});
}

void LevelPassDialog::StartReel() {
  _stage = Stage::Reel;
  _middlePanel->SetActive(false);
  _bottomPanel->SetActive(false);
  _spinContent->SetActive(true);
  LogEvent(DLG_LEVEL_PASS_SPIN::NAME, COMMON::SHOW);

  // Any group other than "A" gets the second table. Table and prize are chosen by the same flag,
  // so that the reel is given a prize drawn for its own group.
  const bool groupA = ABTest::ABTestManager::GetString(Const::ABKey::LEVELPASS_AD, "A") == "A";
  const RewardTable& table = groupA ? LEVEL_PASS_SPIN_REWARD : LEVEL_PASS_SPIN_REWARD_B;
  const RewardPtr prize =
      groupA ? RewardBeanUtil::LevelPassRandomReward() : RewardBeanUtil::LevelPassRandomReward_B();
  // The prize is settled, put aside and lined up for payment before the reel turns; the spin only
  // reveals it.
  PlayerData::coinInfo().CacheCoin(prize->value());
  PayBeforeClose(prize->value(), _resultImage->object(), ACT_GEMS_EARN::VIDEO_LEVEL_PASS);
  _spin->Spin(_itemTemplate->object(), table, prize, {this, &LevelPassDialog::OnSpinFinish});
}

void LevelPassDialog::OnSpinFinish(const RewardPtr& prize, int) {
  // Lets the back key leave again. The payment from StartReel is still pending and runs on the way
  // out, with the coins flying from the result picture.
  _stage = Stage::Open;
  LogEvent(DLG_LEVEL_PASS_SPIN::NAME, COMMON::SHOW_SPIN_RESULT, Format(COMMON::GEMS_X, prize->value()));
  _reelPanel->SetActive(false);
  _resultPanel->SetActive(true);
  _resultText->SetText(Format("+{0}", prize->value()));
  _resultImage->set_sprite(_itemTemplate->PictureOf(*prize));
}

void LevelPassDialog::OnBackClick() {
  // During the reel the back key only hurries the spin along. It does nothing during a video,
  // while the dialog is closing, or before it has fully opened.
  if (_stage == Stage::Reel) return _spin->SpeedDown();
  if (_stage != Stage::Open || dialogStatus != BaseFramework::UI::DialogStatus::Opened) return;
  Report(COMMON::CLICK_ANDROID_BACK);
  Leave();
}

void LevelPassDialog::OnContinueClick() {
  Report(COMMON::CLICK_BTN_CONTINUE);
  Leave();
}

void LevelPassDialog::Leave() {
  // The first call claims the closing and later ones return at once, so a second press can't show
  // another ad or pay twice.
  if (std::exchange(_stage, Stage::Closing) == Stage::Closing) return;
  for (const auto& button : {_getCoinBtn, _continueBtn, _claimBtn}) button->set_interactable(false);
  CheckInterstital({this, [this] { beforeClose ? beforeClose({this, &LevelPassDialog::Close}) : Close(); }});
}

// Each path has to hand on to next, or the dialog would stay with its buttons disabled: at once
// when no ad is due or it fails to show, otherwise when the ad is closed.
void LevelPassDialog::CheckInterstital(const Callback<>& next) {
  if (_isSectionPass || _isShowRewardAd || !PlayerData::adInfo().IsCanShowInterstital()) return next();
  const auto ad = AdPlacement::Create(Placements::kInterstitial);
  ad->onAdClosed = {this, [next](const std::string&) { next(); }};
  if (!GameAdManager::ShowAD(*ad, true)) return next();
  // Reached only when an ad was really shown, so failed attempts don't use up the day's count.
  PlayerData::adInfo().interstitalShowCountToday += 1;
}

void LevelPassDialog::Describe(Fields& fields) {
  BaseDialog::Describe(fields);
  fields("titleAnimation", _titleAnimation)("aniNames", _aniNames)("angelAni", _angelAni)("angelPath",
                                                                                          _angelPath);
  fields("middlePanel", _middlePanel)("chipItem", _chipItem)("bottomPanel", _bottomPanel);
  fields("coinPanel", _coinPanel)("coinText", _coinText)("coinFlyStart", _coinFlyStart);
  fields("videoPanel", _videoPanel)("getCoinBtn", _getCoinBtn)("continueBtn", _continueBtn);
  fields("spinContent", _spinContent)("reelPanel", _reelPanel)("spin", _spin)("itemTemplate", _itemTemplate);
  fields("resultPanel", _resultPanel)("resultImage", _resultImage)("resultText", _resultText);
  fields("claimBtn", _claimBtn);
  fields.Action("OnGetCoinClick", this, &LevelPassDialog::OnGetCoinClick);
  fields.Action("OnContinueClick", this, &LevelPassDialog::OnContinueClick);
  // Claim goes straight to Leave, without the click report that the continue button sends.
  fields.Action("OnClaimClick", this, &LevelPassDialog::Leave);
}
