/*
 * Takes one level from the end of the scene transition to the pass dialog. Ready brings in the
 * menus, StartLevel fills the wheel and board and offers a dialog, and AfterDialogClose enables
 * play. WillComplete then disables it, records the pass and clears the screen for the dialog. The
 * status guards this path: Disable, Ready, Enable and Disable again, and the steps that must
 * happen once check it first. The banner has its own routine, restarted whenever play is enabled
 * or the app resumes.
 */
#include "level/screen/game_controller.h"

#include "core/const/analytics.h"
#include "core/const/asset_bundle.h"
#include "core/const/screens.h"
#include "core/levels/level_manager.h"
#include "core/records/player_data.h"
#include "core/status_manager.h"
#include "engine/input/input.h"
#include "engine/storage/prefs.h"
#include "framework/log.h"
#include "level/board/word_content.h"
#include "level/level_analytics.h"
#include "level/pass/level_pass_dialog.h"
#include "level/screen/entry_dialogs.h"
#include "level/screen/menu_fit_panel.h"
#include "level/spin/spin_button.h"
#include "level/wheel/letter_content.h"
#include "level/wheel/selected_panel.h"
#include "meta/tasks/quest_achieve_messager.h"
#include "services/ads/free_button.h"
#include "services/ads/game_ad_manager.h"
#include "services/ads/sdk/vornik_ad.h"
#include "services/analytics/analytics_util.h"
#include "ui/audio/music_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/transition/scene_transition_manager.h"

using namespace engine;
using namespace Const::Analytics;

namespace {

constexpr float kMenuStageSeconds = 0.1f;
constexpr float kFreeButtonInterval = 2;
constexpr float kBannerLift = 20;
constexpr float kQuestEventDelay = 2;
constexpr float kGlassDelay = 0.5f;

void SendQuestEvents(int passedStory) {
  QuestAchieveMessager::SendEvent(GameTasks::kLevelPassed);
  // The story is read when this runs, after RecordPass has moved the player on. Going from story 3
  // to 4 sends both events; staying in 3 sends only the first.
  if (LevelUtil::GetCurrentLevelStructInfo().storyIndex > passedStory) {
    QuestAchieveMessager::SendEvent(GameTasks::kStoryFinished);
  }
}

}  // namespace

void GameController::Awake() {
  _instance = this;
  if (!PlayerData::guideInfo().isFilmHeadDone()) PlayerData::guideInfo().isFilmHeadDone = true;
  _levelBean = LevelManager::instance().GetCurrentLevel();
  MusicManager::instance().Play(Const::AssetBundle::Name::MUSIC_GAME_1);
  // The level waits until the transition has gone, so the menus do not come in behind it.
  SceneTransitionManager::instance().onExitCallback.Add(this, &GameController::Ready);

  AnalyticsUtil::LogEvent(SCR_GAME::NAME, COMMON::SHOW_FROM, StatusManager::instance().gameShowFrom);
  PlayerData::storyInfo().currentStoryIndex = PlayerData::storyInfo().unlockStoryIndex();
  LevelAnalytics::LevelEntered();
  InvokeRepeating(0, kFreeButtonInterval, {this, &GameController::UpdateFreeButton});
}

void GameController::Ready() {
  _commonStatus = CommonStatus::Ready;
  // Removed on the first call, since a later transition would otherwise start the level a second
  // time.
  SceneTransitionManager::instance().onExitCallback.Remove(this);
  menuFitPanel->CreateMenu(0, kMenuStageSeconds, {this, &GameController::StartLevel});
  LevelAnalytics::SectionEntered();
}

void GameController::StartLevel() {
  letterContent->Init(_levelBean);
  wordContent->Init(_levelBean);
  StartRoutine(EntryDialogs::OpenFirstDue(wordContent, {this, &GameController::AfterDialogClose}));
}

Routine GameController::PrepareLoadDialog() { return EntryDialogs::LoadAhead(); }

void GameController::AfterDialogClose() {
  // Only the first call after Ready has an effect. A dialog's callback that comes late, after the
  // level was passed or left, cannot enable play again.
  if (_commonStatus != CommonStatus::Ready) return;
  _commonStatus = CommonStatus::Enable;
  PlayerData::levelPassTimeInfo().TimingInGameStart();
  // Stopping the old check first keeps a single one running, as a resume may have started one
  // before play was enabled.
  _bannerCheck.Stop();
  _bannerCheck = StartRoutine(CheckBanner());
}

Routine GameController::CheckBanner() {
  // Both are needed: play can be enabled while the right menu is still sliding in.
  const Wait settled =
      Until([this] { return IsPlaying() && menuFitPanel->status() == MenuFitPanel::kShown; });
  co_await settled;
  DoCheckShowBanner();
}

void GameController::DoCheckShowBanner() {
  if (PlayerData::adInfo().isRemoveAds() || !_levelBean) return;
  // The index counts from zero and the constant is compared with a level number, so index 9 is
  // tested as 10.
  if (_levelBean->index + 1 < Const::Value::AD_BANNER_ENABLE_LEVEL) return;
  const auto banner = AdPlacement::Create(Placements::kBanner);
  // Both callbacks are set before the ad is requested, so a banner that appears at once still
  // lifts the panels.
  banner->onAdShow = {this, [this](const std::string&) { SetBannerShow(true); }};
  banner->onAdClosed = {this, [this](const std::string&) { SetBannerShow(false); }};
  GameAdManager::ShowAD(*banner, true);
}

void GameController::SetBannerShow(bool shown) {
  for (const Ref<Object>& panel : {topPanel, bottomPanel}) {
    // Sets a fixed height instead of adding to the present one, so repeated calls do not push the
    // panel further up.
    if (panel) panel->set_anchoredPosition({panel->anchoredPosition().x, shown ? kBannerLift : 0});
  }
  menuFitPanel->SetBannerShow(shown);
}

void GameController::UpdateFreeButton() {
  if (!_levelBean || _levelBean->index + 1 < Const::Value::AD_FREE_ENABLE_LEVEL) return;
  const bool ready = GameAdManager::IsCanShowAD(Placements::kReward, AD_GAME_REWARD::GAME_BUTTON, false);
  FreeButton* freeBtn = menuFitPanel->freeButton();
  const SpinButton* spinBtn = menuFitPanel->spinButton();
  // While the spin button is showing, a ready ad leaves the free button as it is. An ad that is
  // not ready hides the button in either case.
  if (freeBtn && !(ready && spinBtn && spinBtn->IsShowing())) freeBtn->set_isShowing(ready);
}

void GameController::Update() {
  // Back is ignored while a dialog is open, which keeps the settings from opening on top of it.
  if (!Input::backPressed() || !IsPlaying() || DialogManager::instance().IsDialogShowing()) return;
  LevelAnalytics::LogGameAction(COMMON::CLICK_ANDROID_BACK);
  DialogManager::instance().Open(Const::Dialog::SETTING);
}

void GameController::OnApplicationPause(bool paused) {
  BaseFramework::Log::E(this, "isPause: {0}", paused);
  _bannerCheck.Stop();
  if (paused) {
    // A paused app may be ended by the system without another call, so progress is written out
    // now.
    Prefs::Save();
    PlayerData::levelPassTimeInfo().TimingPause();
    GameAdManager::CloseAD(Placements::kBanner);
    ADSDKv3::VornikAd::Get().Pause();
    return;
  }
  PlayerData::levelPassTimeInfo().TimingStart();
  if (StatusManager::instance().isLeaveToSurvey) DialogManager::instance().Open(Const::Dialog::SURVEY_REWARD);
  ADSDKv3::VornikAd::Get().Resume();
  // Pausing closed the banner, so the check has to run again to bring it back.
  _bannerCheck = StartRoutine(CheckBanner());
}

void GameController::WillComplete() {
  // Play is disabled a few lines below, so a second call for the same level stops here and the
  // pass is counted once.
  if (_commonStatus != CommonStatus::Enable) return;
  // Taken before RecordPass, which advances unlockIndex; everything below needs the level just
  // finished.
  const auto passed = LevelUtil::GetCurrentLevelStructInfo();
  Invoke(kQuestEventDelay, {this, [passed] { SendQuestEvents(passed.storyIndex); }});
  GameAdManager::CloseAD(Placements::kBanner);
  _commonStatus = CommonStatus::Disable;
  RecordPass();
  // For the last of five levels the index is 4, and 4 + 1 equals 5, so the section's reward is
  // due.
  if (passed.levelIndexInSection + 1 == passed.levelCountInSection)
    PlayerData::coinInfo().CacheCoin(Const::Value::SECTION_PASS_REWARD);
  StartRoutine(ShowLevelPass(passed.index));
}

void GameController::RecordPass() {
  LevelInfo& level = PlayerData::levelInfo();
  // Each counter moves to its "last" field and restarts at zero for the next level in one step.
  level.lastLevelHintCount = std::exchange(level.curLevelHintCount, 0);
  level.lastLevelStickCount = std::exchange(level.curLevelStickCount, 0);
  level.lastLevelFailCount = std::exchange(level.curLevelFailCount, 0);
  level.passLevelCountToday += 1;
  StatusManager::instance().isGameSpinShowed = false;
  AnalyticsUtil::LogEvent(ACT_LEVEL_TIME_COUNT::NAME, LevelUtil::AanlyticsLevelName(),
                          PlayerData::levelPassTimeInfo().TimingStop());
  // Must precede the increment: with unlockIndex at 7, the passed index becomes 7 and the unlocked
  // one 8.
  level.levelPassIndex = level.unlockIndex();
  level.unlockIndex += 1;
  LevelAnalytics::LevelPassed(level.levelPassIndex);
  Prefs::Save();
}

Routine GameController::ShowLevelPass(int passedIndex) {
  // At least a frame, so that the swipe which found the last word ends on a wheel that is still there.
  do co_await NextFrame();
  while (wordContent->isSticking());

  const auto init = [this, passedIndex](LevelPassDialog& dialog) {
    dialog.Init(passedIndex);
    // The board stays in place behind the dialog and is recycled only when that closes.
    dialog.OnClose({wordContent.get(), &WordContent::RecycleItems});
  };
  // The dialog opens from Hide's callback, once the wheel's glass is gone.
  Hide({this, [this, init] {
          DialogManager::instance().Open<LevelPassDialog>(Const::Dialog::LEVEL_PASS, {this, init});
        }});
}

void GameController::Hide(Callback<> finish) {
  selectedPanel->ImmediatelyClear();
  menuFitPanel->HideMenu();
  letterContent->RecycleItems();
  letterContent->HiddenGlass(kGlassDelay, std::move(finish));
}

// Clears the board at once, as no dialog follows, and leaves unlockIndex alone, so the level is
// still the current one.
void GameController::PrepareLeaveGameScene() {
  GameAdManager::CloseAD(Placements::kBanner);
  Hide();
  wordContent->RecycleItems();
  PlayerData::levelPassTimeInfo().TimingLeaveGameScene();
  _commonStatus = CommonStatus::Disable;
}

void GameController::OnDestroy() {
  // The next scene's controller may already have put itself here, and it must not be cleared by
  // the old one.
  if (_instance == this) _instance = nullptr;
  Prefs::Save();
}

void GameController::Describe(Fields& fields) {
  fields.Optional("topPanel", topPanel).Optional("bottomPanel", bottomPanel);
  fields("letterContent", letterContent)("wordContent", wordContent);
  fields("selectedPanel", selectedPanel)("menuFitPanel", menuFitPanel);
}
