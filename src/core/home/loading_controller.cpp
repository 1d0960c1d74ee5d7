/*
 * Decides what the home screen shows and when the player leaves it. Start leads to Init, if need
 * be by way of the agreement; Init runs the loader on a run's first visit and goes to OnReturn on
 * later ones. OnLoadFinish then reports an error, plays the film or shows the entries. The film's
 * end, its skip button and the level button all meet in LoadScene. StatusManager's isLoadingInit
 * outlives this object, while _ready and _leaving belong to a single visit.
 */
#include "core/home/loading_controller.h"

#include "challenge/home/dc_content.h"
#include "core/agreement/user_agreement_dialog.h"
#include "core/coins/coin_panel.h"
#include "core/coins/coin_panel_manager.h"
#include "core/const/analytics.h"
#include "core/const/asset_bundle.h"
#include "core/film/filmhead_controller.h"
#include "core/film/filmhead_manager.h"
#include "core/home/home_dialogs.h"
#include "core/home/home_guide.h"
#include "core/home/home_loader.h"
#include "core/home/lv_content.h"
#include "core/home/quit_util.h"
#include "core/home/scene_util.h"
#include "core/levels/level_util.h"
#include "core/settings/notification_util.h"
#include "core/status_manager.h"
#include "engine/application.h"
#include "engine/input/input.h"
#include "engine/scene/template.h"
#include "engine/storage/prefs.h"
#include "engine/ui/selectable.h"
#include "meta/task_views/achieve_button.h"
#include "meta/tasks/quest_achieve_messager.h"
#include "resources/remote_res_download_manager.h"
#include "resources/resources_manager.h"
#include "services/analytics/analytics_util.h"
#include "story/archive/story_content.h"
#include "story/story_manager.h"
#include "ui/audio/music_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/messages/move_view.h"
#include "ui/transition/scene_transition_manager.h"

using namespace Const::Analytics;
using namespace engine;
using AnalyticsUtil::LogEvent;

namespace {

constexpr float kTopBarDelaySeconds = 0.5f;
// Waited only when the film plays to its end; skipping it leaves at once.
constexpr float kAfterFilmSeconds = 1.5f;
/// The levels passed from which the achievements are introduced, after a start and on coming back.
constexpr int kAchieveGuideAtStart = 5;
constexpr int kAchieveGuideOnReturn = 6;

/// A story's reward that was earned in a run which ended on the story screen.
void PayPendingStoryReward() {
  constexpr std::string_view kKey = ACT_GEMS_EARN::REWARD_STORY;
  // Capped at the largest amount that the record holds. The key is deleted right after, so the
  // next display of the bar does not pay the same reward again.
  PlayerData::coinInfo().GainCoins(std::min(Prefs::GetInt(kKey), StoredRange::kLargest), kKey);
  Prefs::DeleteKey(kKey);
}

void HideCoinBar() {
  // Existing() may give null, and a manager may have no panel yet. Both matter because OnDestroy
  // also comes here, whether or not loading got as far as the coin bar.
  const CoinPanelManager* coins = CoinPanelManager::Existing();
  if (coins && coins->coinPanel()) coins->coinPanel()->moveView->PlayOut();
}

/// Runs under the transition's cover.
Routine PrepareLevel() {
  // With no level passed, the tutorial's dialog is loaded instead of a story. From index 1 on, the
  // unlocked story is loaded and one more frame goes by before the routine ends.
  if (PlayerData::levelInfo().unlockIndex() == 0) {
    Routine tutorial = DialogManager::instance().Load(std::string(Const::Dialog::GUIDE));
    co_await tutorial;
    co_return;
  }
  co_await StoryManager::instance().LoadStoryByIndex(PlayerData::storyInfo().unlockStoryIndex());
  co_await NextFrame();
}

}  // namespace

void LoadingController::Start() {
  const char* background = Application::SupportsAstcTextures() ? "Home_BgImg" : "Home_BgImg_ETC2";
  if (const auto found = ResourcesManager::instance().Load<Template>(background)) {
    found->Instantiate(mainUI.get()).SetAsFirstSibling();
  }
  // The entries stay hidden through agreement, loading and film, until ShowEntries brings them up.
  ShowGroups(false);
  if (PlayerData::settingInfo().isCCPAAccepted()) return Init();
  AskForAgreement();
}

void LoadingController::AskForAgreement() {
  const auto listen = [this](UserAgreementDialog& dialog) {
    // The handler outlives this call and its reference parameter, so it holds a Ref of its own to
    // close the dialog with.
    dialog.onAgree.Add(this, [this, dialog = Ref(dialog)] {
      dialog->Close();
      // Stored before Init, so later visits pass straight through Start without asking.
      PlayerData::settingInfo().isCCPAAccepted = true;
      Init();
    });
  };
  DialogManager::instance().Open<UserAgreementDialog>(UserAgreementDialog::kName, {this, listen});
}

void LoadingController::Init() {
  LogEvent(SCR_LOADING::NAME, COMMON::SHOW);
  RemoteResDownloadManager::instance().EventEnable(true);
  LogEvent(SCR_HOME::NAME, COMMON::SHOW, LevelUtil::AanlyticsLevelName());
  // Reads the old value and sets the flag in one step: the first visit of a run sees false and
  // goes on to the loader, later ones see true.
  if (std::exchange(StatusManager::instance().isLoadingInit, true)) return OnReturn();
  loader->Run({this, &LoadingController::OnLoadFinish});
}

void LoadingController::OnReturn() {
  Console::Log(BaseFramework::Format("[Loading] Story : {0} LoadingInited !",
                                     PlayerData::storyInfo().unlockStoryIndex()));
  ShowEntries();
  Invoke(kTopBarDelaySeconds, {this, &LoadingController::ShowTopUI});
  // A dialog takes precedence over the guide, which then waits for a visit on which none is due.
  if (HomeDialogs::OpenFirstDue(kAchieveGuideOnReturn)) return;
  if (StatusManager::instance().homeNeedGuide && !PlayerData::guideInfo().isHomeGuideDone()) guide->Begin();
}

void LoadingController::OnLoadFinish() {
  if (LevelManager::instance().levelCount() == 0) {
    loadError->SetActive(true);
    // There are no entries to show, but the back key must still work on the error screen.
    _ready = true;
    return;
  }
  if (!LevelManager::instance().IsAllPass()) NotificationUtil::SetNotification();
  // The top bar comes in through this callback, as ShowTopUI asks the manager for its coin panel.
  CoinPanelManager::instance().Init({this, &LoadingController::ShowTopUI});

  const bool isNewDay = PlayerData::timeInfo().isTodayFirstLogin;
  if (isNewDay)
    LogEvent(ACT_LOADING_FINISH::NAME, ACT_LOADING_FINISH::SHOW_LEVEL_PROGRESS,
             LevelUtil::AanlyticsLevelName());
  // Only a player at level index 0 who has not finished the film gets it; the entries stay hidden
  // meanwhile.
  if (PlayerData::levelInfo().unlockIndex() == 0 && !PlayerData::guideInfo().isFilmHeadDone()) {
    PlayFilm();
  } else {
    LogEvent(SCR_HOME::NAME, COMMON::SHOW_FROM, COMMON::LOADING);
    ShowEntries();
  }
  if (isNewDay) {
    QuestAchieveMessager::SendEvent(GameTasks::kLoginInARow);
    QuestAchieveMessager::SendEvent(GameTasks::kLoginDay);
  }
  HomeDialogs::OpenFirstDue(kAchieveGuideAtStart);
}

void LoadingController::ShowGroups(bool shown) {
  btnContentGo->SetActive(shown);
  lvContentGo->SetActive(shown);
}

void LoadingController::ShowEntries() {
  ShowGroups(true);
  _ready = true;
  MusicManager::instance().Play(Const::AssetBundle::Name::MUSIC_MAP);
  lvContent->Init();
  storyContent->Init();
  dCContent->Init();
}

void LoadingController::ShowTopUI() {
  // This call arrives late, from a timer or from the coin panel's set-up. If the player is already
  // leaving, it would bring back the bar that LoadScene has just hidden.
  if (_leaving) return;
  setBtn->PlayIn();
  achBtn->PlayIn();
  // After a download, the tasks were loaded only when the trophy had long started.
  AchieveButton::instance->UpdateTipPoint();
  // The pending reward is paid from the display's callback; without a panel it stays stored for a
  // later visit.
  if (CoinPanel* bar = CoinPanelManager::instance().coinPanel()) bar->Display(&PayPendingStoryReward);
}

void LoadingController::PlayFilm() {
  StatusManager::instance().gameShowFrom = COMMON::LOADING;
  MusicManager::instance().Play(Const::AssetBundle::Name::MUSIC_GAME_1);
  const FilmheadController* film = FilmheadManager::instance().filmheadController();
  // Without a loaded film the player goes straight on to the level.
  if (!film) return LoadScene();

  mainUI->SetActive(false);
  // The film's end starts a timer that may still be running when the player taps skip. Both call
  // LoadScene, where the first one wins.
  Instantiate(*film).Play({this, [this] {
                             Invoke(kAfterFilmSeconds, {this, &LoadingController::LoadScene});
                           }});
  skipBtn->object().SetActive(true);
  skipBtn->onClick.Add(this, &LoadingController::SkipFilm);
}

void LoadingController::SkipFilm() {
  LogEvent(SCR_BACKGROUND_STORY::NAME, "click_skip");
  skipBtn->object().SetActive(false);
  LoadScene();
}

void LoadingController::LoadScene() {
  // The level button, the film's timer and the skip button can each get here; a second scene
  // change must not start.
  if (std::exchange(_leaving, true)) return;
  HideCoinBar();
  const std::string_view target = SceneUtil::GetTargetSceneName();
  StoryInfo& stories = PlayerData::storyInfo();
  // Only the game scene takes the unlocked story as the current one; for another target the record
  // is left alone.
  if (target == Const::Scene::GAME) stories.currentStoryIndex = stories.unlockStoryIndex();
  SceneTransitionManager::ChangeScene(target, SceneTransitionManager::kUsualMinSeconds, PrepareLevel());
}

void LoadingController::OnStoryClick() { storyContent->OnStoryBtnClick(); }

void LoadingController::Update() {
  // The key is ignored while loading, during the film and under an open dialog, so that it does
  // not bring up the quit step there.
  if (!Input::backPressed() || !_ready || DialogManager::instance().IsDialogShowing()) return;
  LogEvent(SCR_HOME::NAME, COMMON::CLICK_ANDROID_BACK,
           LevelUtil::AnalyticsStoryName(PlayerData::storyInfo().unlockStoryIndex()));
  QuitUtil::OnBackClick();
}

void LoadingController::OnApplicationPause(bool paused) {
  Stored<bool>& isFirst = PlayerData::notificationInfo().isFirstNotification;
  // Only the first resume counts: the stored flag is cleared, and the permission as it stands at
  // that moment is logged as yes or no.
  if (paused || !isFirst()) return;
  isFirst = false;
  LogEvent(DLG_NOTIF_TIP::NAME,
           NotificationUtil::IsNotificationAllow() ? COMMON::CLICK_BTN_YES : COMMON::CLICK_BTN_NO);
}

// Covers the ways out that do not pass through LoadScene, such as the level button opening the
// story screen.
void LoadingController::OnDestroy() { HideCoinBar(); }

void LoadingController::Describe(Fields& fields) {
  fields("storyContent", storyContent).Action("OnStoryClick", this, &LoadingController::OnStoryClick);
  fields("mainUI", mainUI)("btnContentGo", btnContentGo)("lvContentGo", lvContentGo)("lvContent", lvContent);
  fields("dCContent", dCContent);
  fields("setBtn", setBtn)("achBtn", achBtn)("loader", loader)("guide", guide)("skipBtn", skipBtn)(
      "loadError", loadError);
}
