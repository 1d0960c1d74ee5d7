/*
 * Slides the coin bar in and out and credits rewards as their coins land. `CoinFly` queues a
 * flight, lifts the bar above the dialogs and brings it in; `OnFlyFinish` takes one flight off the
 * queue, credits it and runs its callback. While flights are queued, a scene change does not send
 * the bar away and `Rest` does not lower its layer.
 */
#include "core/coins/coin_panel.h"

#include <algorithm>

#include "challenge/dc_controller.h"
#include "core/const/analytics.h"
#include "core/const/screens.h"
#include "core/levels/level_util.h"
#include "core/records/player_data.h"
#include "core/status_manager.h"
#include "framework/extensions/object_extension.h"
#include "framework/scenes/scene_helper.h"
#include "level/screen/game_controller.h"
#include "meta/store/iap_manager.h"
#include "services/analytics/analytics_util.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/messages/move_view.h"

using namespace BaseFramework;
using namespace Const::Analytics;
using namespace engine;

namespace {

constexpr std::string_view kShowScenes[] = {Const::Scene::GAME,          Const::Scene::DC,
                                            Const::Scene::ARCHIVEDETAIL, Const::Scene::STORYARCHIVE,
                                            Const::Scene::LOADING,       Const::Scene::STORY};

/// How long the bar stays above the dialogs after the last landing, while it counts up.
constexpr float kLingerSeconds = 1;
constexpr float kSaleCheckSeconds = 1;

}  // namespace

void CoinPanel::Awake() {
  SceneHelper::instance().afterSceneChange.Add(this, &CoinPanel::OnSceneChanged);
  const auto followOffers = [this] {
    saleLabel->SetActive(QRN2::IAP::IAPManager::instance().HasIAPOfferContinue());
  };
  InvokeRepeating(0, kSaleCheckSeconds, {this, followOffers});
  // Adding the full move gives the place after the slide, so flights can aim at it while the bar
  // is still moving in.
  _restingOffset =
      moveView->object().localPosition() + moveView->moveOffset + _emptyPosition->localPosition();
}

Vec2 CoinPanel::flyEndPosition() const { return moveView->object().parent()->TransformPoint(_restingOffset); }

void CoinPanel::Display(Callback<> finish) {
  _onDisplayed.Add(std::move(finish));
  // The list is swapped out before it is raised, so each waiting caller runs once, and a `Display`
  // called from one of them starts a new list.
  moveView->PlayIn({this, [this] { std::exchange(_onDisplayed, {})(); }});
}

void CoinPanel::CoinFly(PendingReward reward, std::string from, Callback<> finish) {
  _flights.push({reward, std::move(from), std::move(finish)});
  moveView->set_hasToken(false);
  ComponentExtension::ChangeCanvasSorting(object(), Const::Canvas::Layer::COIN_FLY, 1, true);
  if (!IsIn()) Display();
}

void CoinPanel::OnFlyFinish() {
  if (_flights.empty()) return;
  // A landing does not say which flight it was, so the queue pairs them by age. The entry is moved
  // out and popped first, because the callback at the end may queue another flight.
  const FlyInfo flight = std::move(_flights.front());
  _flights.pop();
  if (_flights.empty()) {
    moveView->set_hasToken(true);
    Invoke(kLingerSeconds, {this, &CoinPanel::Rest});
    // The scene may have changed during the flight. `OnSceneChanged` left the bar in then, so it
    // goes out here.
    if (!ShowInCurrentScene()) moveView->PlayOut();
  }
  flight.reward.Land(flight.from);
  flight.flyFinishAction();
}

void CoinPanel::Rest() {
  // A flight queued during the linger keeps the bar raised, and its own landing asks for the next
  // `Rest`.
  if (_flights.empty())
    ComponentExtension::ChangeCanvasSorting(object(), Const::Canvas::Layer::COIN_DEFAULT, 0, true);
}

void CoinPanel::OnClick() {
  if (DialogManager::instance().IsDialogShowing() || !ShowInCurrentScene()) return;
  if (PlayerData::levelInfo().unlockIndex() == 0 || GameController::IsBusy()) return;
  const auto challenge = QRN2::DC::DCController::instance;
  if (challenge && !challenge->isStatusReady()) return;

  AnalyticsUtil::LogEvent(SCR_GAME::NAME, COMMON::CLICK_BTN_SHOP, LevelUtil::AanlyticsLevelName());
  if (GameController::GetInstance()) {
    StatusManager::instance().shopShowFrom = COMMON::GAME;
  } else if (challenge) {
    const bool inQuiz = challenge->isInQuiz();
    AnalyticsUtil::LogEvent(inQuiz ? SCR_DAILY_CHALLENGE_QUIZ::NAME : SCR_DAILY_CHALLENGE::NAME,
                            COMMON::CLICK_BTN_SHOP);
    StatusManager::instance().shopShowFrom = inQuiz ? COMMON::DAILY_CHALLENGE_QUIZ : COMMON::DAILY_CHALLENGE;
  }
  DialogManager::instance().Open(Const::Dialog::SHOP);
}

bool CoinPanel::ShowInCurrentScene(std::optional<std::string_view> name) {
  return std::ranges::count(kShowScenes, name.value_or(SceneHelper::instance().currentSceneName())) > 0;
}

void CoinPanel::OnSceneChanged(const std::string& /*lastScene*/, const std::string& nextScene) {
  if (!ShowInCurrentScene(nextScene) && _flights.empty() && IsIn()) moveView->PlayOut();
}

bool CoinPanel::IsIn() const {
  // A bar still on its way in counts, so a second flight does not start the slide again.
  return moveView->status == MoveView::Status::In || moveView->status == MoveView::Status::Inning;
}

void CoinPanel::Describe(Fields& fields) {
  fields("moveView", moveView)("saleLabel", saleLabel)("emptyPosition", _emptyPosition);
  fields.Action("OnClick", this, &CoinPanel::OnClick);
}
