/*
 * Runs the daily challenge scene from its entry to its exit. Awake checks that the month has
 * content and defers the rest to Ready, which runs when the transition ends and either closes last
 * month or opens today's quiz or menu. When a quiz ends, ShowClearingStar brings the menu back and
 * a routine hands the owed stars to pictures or turns them into coins. `status` guards input
 * throughout: it is Enable only when the scene is at rest, Ready during openings and star flights,
 * and Disable before the opening and after Leave.
 */
#include "challenge/dc_controller.h"

#include "challenge/dc_manager.h"
#include "challenge/guides/dc_collect_guide_dialog.h"
#include "challenge/menu/dc_menu_controller.h"
#include "challenge/menu/dc_menu_panel.h"
#include "challenge/menu/dc_star_panel.h"
#include "challenge/menu/dc_top_menu.h"
#include "challenge/quiz/dc_quiz_controller.h"
#include "challenge/quiz/dc_quiz_starbar.h"
#include "challenge/records/dc_earnings.h"
#include "challenge/records/dc_info.h"
#include "core/coins/coin_panel.h"
#include "core/coins/coin_panel_manager.h"
#include "core/const/analytics.h"
#include "core/const/asset_bundle.h"
#include "core/const/screens.h"
#include "core/status_manager.h"
#include "engine/input/input.h"
#include "engine/text/text.h"
#include "engine/time/calendar.h"
#include "engine/ui/screen.h"
#include "framework/log.h"
#include "resources/remote_res_download_manager.h"
#include "services/ads/game_ad_manager.h"
#include "services/analytics/analytics_util.h"
#include "ui/audio/music_manager.h"
#include "ui/audio/sound_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/messages/move_view.h"
#include "ui/transition/scene_transition_manager.h"

using namespace BaseFramework;
using namespace Const::Analytics;
using namespace engine;
using AnalyticsUtil::LogEvent;

namespace QRN2::DC {
namespace {

constexpr int kLeastRollInWidth = 1080;
constexpr float kNoteSeconds = 1;
/// From the last star's rise to the first one's flight, and from the last flight's start to the pictures'
/// check.
constexpr float kAfterRiseSeconds = 0.61f;
constexpr float kAfterFlightSeconds = 0.65f;
constexpr char kFromHome[] = "home";

void EnableInput(bool enable) { RemoteResDownloadManager::instance().EventEnable(enable); }

}  // namespace

// A narrow screen still gets the minimum: a width of 720 gives 1080, a width of 1440 gives 1440.
int DCController::rollInWidth() { return std::max(kLeastRollInWidth, static_cast<int>(Screen::size().x)); }

void DCController::FlyCoins(int cached, Vec2 from) {
  // Callers may pass zero when nothing was earned, and then nothing flies.
  if (cached > 0) CoinPanelManager::instance().AddCoinFromCache(cached, from, COMMON::DAILY_CHALLENGE);
}

const DCBean* DCController::dcBean() const { return DCManager::instance().GetDCBean(_month); }

bool DCController::isStatusReady() const {
  // Only the part on show is asked, so the hidden one may have any status.
  const CommonStatus shown = _isInQuiz ? quizController->status : menuController->curMenuPanel().status;
  return status == CommonStatus::Enable && shown == CommonStatus::Enable;
}

void DCController::Awake() {
  instance = this;
  _month = DCManager::month();
  // Returns before Ready is subscribed, so without content the scene never opens; `status` stays
  // Disable while the loading scene takes over.
  if (!dcBean() || DCManager::instance().IsDCLevelEmpty(_month)) {
    Log::E(this, "Current month dc bean is empty");
    StatusManager::instance().mapShowFrom = COMMON::DAILY_CHALLENGE;
    return Leave(Const::Scene::LOADING);
  }
  SceneTransitionManager::instance().onExitCallback.Add(this, &DCController::Ready);
  MusicManager::instance().Play(Const::AssetBundle::Name::MUSIC_GAME_1);
  // Starts loading both dialogs now, ahead of their use.
  for (const char* dialog : {Const::Dialog::DC_COLLECT, Const::Dialog::DC_DEAD})
    StartRoutine(DialogManager::instance().Load(std::string(dialog)));
}

void DCController::Ready() {
  DCInfo& info = DCInfo::instance();
  status = CommonStatus::Ready;
  if (CoinPanel* bar = CoinPanelManager::instance().coinPanel()) bar->Display();
  Log::I(this, info.dcQuizProgress().ToString());
  // Coins returned by Settle belong to earlier play and are flown before today's state is shown.
  FlyCoins(DCEarnings::instance().Settle(), starPanel->object().position());

  const bool isClosing = CloseLastMonth();
  // The new month's day begins before its quiz opens, so that the question drawn and the starts reported
  // are kept as this day's.
  if (info.lastMonth() != _month) {
    info.lastMonth = _month;
    info.StartDay(Calendar::Now().day());
  }
  // While last month is being closed its menu holds the screen, so today's view must not open over
  // it.
  if (!isClosing) OpenToday();
  status = CommonStatus::Enable;
  GameAdManager::ShowAD(*AdPlacement::Create(Placements::kBanner), true);
}

bool DCController::CloseLastMonth() {
  const int last = DCInfo::instance().lastMonth();
  // False means there is nothing to close: the same month again, a value that is not a month, or a
  // month that is not enabled. Ready records the new month all the same, so a skipped month is not
  // tried again on the next entry.
  if (last == _month || !DCQuizAnswerStateInfo::IsMonth(last) || !DCManager::IsDCEnable(last)) return false;
  DCManager::instance().LoadDefaultData({}, last);
  if (!DCManager::instance().GetDCBean(last)) return false;
  dcTopMenu->ShowStoryBtn();
  menuController->ClearingLastMonthStar(last);
  // The menu has read the loose stars and will fly their coins, which from here on no kill can lose.
  DCEarnings::instance().CloseMonth();
  return true;
}

void DCController::OpenToday() {
  DCMenuPanel& menu = menuController->curMenuPanel();
  // Filled even when the quiz opens, since ShowDCMenu later only moves the menu in.
  menu.Init(*dcBean());
  if (DCInfo::instance().IsTodayQuizFinish()) {
    StatusManager::instance().dcMenuShowFrom = kFromHome;
    ShowDCMenu(false);
    menu.ShowComeBackText();
  } else {
    StatusManager::instance().dcQuizShowFrom = kFromHome;
    ShowDCQuiz();
  }
}

void DCController::ShowDCMenu(bool keepStarBar) {
  LogEvent(SCR_DAILY_CHALLENGE::NAME, COMMON::SHOW_FROM, StatusManager::instance().dcMenuShowFrom);
  LogEvent(SCR_DAILY_CHALLENGE::NAME, SCR_DAILY_CHALLENGE::SHOW_STAR,
           Format(COMMON::STAR_X, DCInfo::instance().GetMonthTotalStar(_month)));
  _isInQuiz = false;
  dcTopMenu->ShowStoryBtn();
  menuController->curMenuPanel().MoveIn();
  // The star bar is kept when stars were won, because HideBar is then already taking it away.
  quizController->Hide(keepStarBar);
}

void DCController::ShowDCQuiz() {
  _isInQuiz = true;
  dcTopMenu->HideStoryBtn();
  menuController->curMenuPanel().MoveOut();
  quizController->Show();
  // A quiz opened again on the same day finds the flag set and reports no second start.
  if (DCInfo::instance().isDCTodayStart()) return;
  LogEvent(ACT_DAILY_CHALLENGE::NAME, COMMON::START);
  DCInfo::instance().isDCTodayStart = true;
}

// Without stars no routine starts and `status` is left alone, so the menu can take input at once.
// With stars, `status` stays Ready until the routine's last step.
void DCController::ShowClearingStar(int star) {
  if (star > 0) {
    _lastStar = DCInfo::instance().GetMonthTotalStar(_month);
    starPanel->ShowAnimation(star);
    quizController->starBar->HideBar(star);
    status = CommonStatus::Ready;
    // Waits until the stars have risen: for 3 stars, three gaps and 0.61 seconds.
    StartRoutine(DoClearingStar(star * DCStarPanel::kStarGapSeconds + kAfterRiseSeconds));
  }
  ShowDCMenu(star > 0);
  LogEvent(ACT_DAILY_CHALLENGE::NAME, COMMON::FINISH,
           Format(COMMON::QUIZ_X, DCInfo::instance().dcQuizProgress().index));
  LogEvent(ACT_DAILY_CHALLENGE::NAME, ACT_DAILY_CHALLENGE::FNISH_STAR, Format(COMMON::STAR_X, star));
  menuController->curMenuPanel().ShowContinueBtn();
}

Routine DCController::DoClearingStar(float delay) {
  co_await Seconds(delay);
  DCEarnings& owed = DCEarnings::instance();
  // Each pass settles either a group of stars or a single one, and the loop ends when none is
  // owed. When PlaceStars returns 0 no picture took a star, so one is cashed as coins.
  while (owed.starCount() > 0) {
    // Read before PlaceStars, because placing stars may finish this picture and move the index on
    // to the next.
    const int picture = DCInfo::instance().GetStoryIndex(_month);
    if (const int placed = owed.PlaceStars()) {
      FlyStars(picture, placed);
      // Waits one gap for each star in flight; after the last group 0.65 seconds are added so that
      // the pictures are not checked too soon.
      co_await Seconds(placed * DCStarPanel::kStarGapSeconds +
                       (owed.starCount() == 0 ? kAfterFlightSeconds : 0));
    } else {
      FlyCoins(owed.CashStar(), starPanel->DoHide());
      co_await Seconds(DCStarPanel::kStarGapSeconds);
    }
  }
  OnClearingStarFinish();
}

void DCController::FlyStars(int picture, int count) {
  if (!DCInfo::instance().collectGuideShow()) EnableInput(false);
  // Captures the picture and the count by value, since it runs after FlyStars has returned.
  const auto land = [=, this] {
    menuController->curMenuPanel().ClearingStar(picture, count,
                                                {this, [=, this] { ShowCollectGuide(picture); }});
  };
  starPanel->DoMove(count, menuController->curMenuPanel().picItems.at(picture)->starTarget(), {this, land});
}

void DCController::ShowCollectGuide(int picture) {
  if (DCInfo::instance().collectGuideShow()) return;
  // Set before the dialog opens, so another finished picture cannot ask for the guide a second
  // time.
  DCInfo::instance().collectGuideShow = true;
  EnableInput(false);
  const auto begin = [=, this](DCCollectGuideDialog& guide) {
    // Input stays off while the dialog opens and comes back just before the guide is set up.
    EnableInput(true);
    const DCMenuPanel& menu = menuController->curMenuPanel();
    guide.Init(*menu.picItems.at(picture), *menu.continueBtn);
  };
  DialogManager::instance().Open<DCCollectGuideDialog>(Const::Dialog::DC_COLLECT_GUIDE, {this, begin});
}

void DCController::OnClearingStarFinish() {
  // Input returns only through this callback, once the menu has finished its check.
  menuController->curMenuPanel().CheckStatus({this, [this] { status = CommonStatus::Enable; }});
}

void DCController::ShowNoteInfo(std::string_view message) {
  const auto hide = [this] { noteInfoView->object().SetActive(false); };
  noteInfoText->SetText(message);
  noteInfoView->object().SetActive(true);
  // The note slides in, then out, and is deactivated last; doing so earlier would cut the slide
  // short. `hide` is copied into the callback because the local one is gone by then.
  noteInfoView->PlayIn({this, [=, this] { noteInfoView->PlayOut({this, hide}, kNoteSeconds); }});
}

void DCController::Leave(std::string_view scene, Routine wait) {
  // Set first, so that the back button does nothing while the scene is on its way out.
  status = CommonStatus::Disable;
  if (CoinPanel* bar = CoinPanelManager::instance().coinPanel()) bar->moveView->PlayOut();
  SceneTransitionManager::ChangeScene(scene, SceneTransitionManager::kUsualMinSeconds, std::move(wait));
}

void DCController::Update() {
  // A press that comes during an animation or under a dialog is dropped, not kept for later.
  if (!Input::backPressed() || !isStatusReady() || DialogManager::instance().IsDialogShowing()) return;
  SoundManager::instance().Play(Const::AssetBundle::Name::SOUND_BUTTON);
  dcTopMenu->OnBackBtnClick();
}

void DCController::OnDisable() { GameAdManager::CloseAD(Placements::kBanner); }

void DCController::Describe(Fields& fields) {
  fields("dcTopMenu", dcTopMenu)("starPanel", starPanel)("menuController", menuController);
  fields("quizController", quizController)("noteInfoView", noteInfoView)("noteInfoText", noteInfoText);
}

}  // namespace QRN2::DC
