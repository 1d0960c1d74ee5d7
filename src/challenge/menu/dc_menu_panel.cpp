/*
 * Fills a month's page, rolls it in and out, and answers its buttons. Init must come before
 * MoveIn, because it sets the texts and pictures and leaves the status at Ready, which MoveIn
 * raises to Enable. Work on the pictures runs as a routine that reports through a callback, and
 * the two click handlers act only while DCController says it is ready.
 */
#include "challenge/menu/dc_menu_panel.h"

#include "challenge/dc_controller.h"
#include "challenge/guides/dc_guide_steps.h"
#include "challenge/months/dc_bean.h"
#include "challenge/roll.h"
#include "core/const/analytics.h"
#include "core/const/screens.h"
#include "core/const/text_key.h"
#include "core/home/scene_util.h"
#include "core/records/player_data.h"
#include "core/status_manager.h"
#include "engine/scene/fields.h"
#include "engine/time/calendar.h"
#include "engine/tween/tweens.h"
#include "framework/extensions/string_extension.h"
#include "framework/text/localization.h"
#include "level/screen/game_controller.h"
#include "services/analytics/analytics_util.h"
#include "story/story_manager.h"

using namespace BaseFramework;
using namespace Const::Analytics;
using namespace engine;

namespace QRN2::DC {

namespace {

constexpr float kPopSeconds = 0.5f;

std::string MonthName(int month) {
  const auto names = StringExtension::Split(Localize(Const::TextKey::MONTH_FULLNAME), "|");
  // The localized names form one string split at "|", so month 6 takes names[5]. If the list is
  // too short, the number is shown instead.
  return month <= std::ssize(names) ? names[month - 1] : ToText(month);
}

// The unlocked story is loaded for either destination; a level also needs its dialog, which is
// loaded first.
Routine PrepareNextScene(bool isLevel) {
  if (isLevel) co_await GameController::PrepareLoadDialog();
  co_await StoryManager::instance().LoadStoryByIndex(PlayerData::storyInfo().unlockStoryIndex());
}

}  // namespace

void DCMenuPanel::Awake() { Roll::Place(object(), Roll::Side::Left); }

void DCMenuPanel::Init(const DCBean& dcBean) {
  const std::string monthName = MonthName(dcBean.month);
  firstTitle->SetText(Localize(Const::TextKey::SCR_DC_OF, monthName));
  secondTitle->SetText(dcBean.title);
  monthText->SetText(monthName);
  // Always today's day, even when the page shows last month.
  dayText->SetText(ToText(Calendar::Now().day()));
  // A picture's place in picItems is its index within the month.
  for (int i = 0; i < std::ssize(picItems); ++i) picItems[i]->Init(dcBean.month, i);
  status = CommonStatus::Ready;
}

void DCMenuPanel::MoveIn(Callback<> onComplete) {
  Roll::In(object(), std::move(onComplete));
  status = CommonStatus::Enable;
}

void DCMenuPanel::MoveOut(Callback<> onComplete) {
  Roll::Out(object(), Roll::Side::Left, std::move(onComplete));
  status = CommonStatus::Disable;
}

void DCMenuPanel::ShowPlayBtn(bool useAnimation) {
  ShowOnly(playBtn.get());
  if (!useAnimation) return;
  // Shrunk only for the animation; without it the button keeps its present scale.
  playBtn->set_localScale(0);
  tween::Scale(*playBtn, 1.f, kPopSeconds);
}

void DCMenuPanel::ShowOnly(const Object* shown) {
  // Null matches none of the three, which is how HideAllButton clears them all.
  for (const auto& each : {playBtn, continueBtn, comeBackNote}) each->SetActive(each.get() == shown);
}

void DCMenuPanel::CheckStatus(Callback<> onComplete) {
  StartRoutine(ForEachPicture(&DCStoryPicItem::CheckStatus, std::move(onComplete)));
}

void DCMenuPanel::ClearingLastMonthStar(Callback<> onComplete) {
  StartRoutine(ForEachPicture(&DCStoryPicItem::ClearingLastMonthStar, std::move(onComplete)));
}

// Each picture finishes before the next begins, and the callback runs after the last, or at once
// if there are none. Taking the callback by value keeps it alive in the routine across the waits.
Routine DCMenuPanel::ForEachPicture(Routine (DCStoryPicItem::*step)(), Callback<> onComplete) {
  for (const auto& item : picItems) co_await (item.get()->*step)();
  onComplete();
}

void DCMenuPanel::ClearingStar(int story, int starCount, Callback<> action) {
  picItems.at(story)->AddStar(starCount, std::move(action));
}

void DCMenuPanel::OnPlayClick() {
  if (!DCController::instance->isStatusReady()) return;
  AnalyticsUtil::LogEvent(SCR_DAILY_CHALLENGE::NAME, COMMON::CLICK_BTN_PLAY);
  StatusManager::instance().dcQuizShowFrom = COMMON::DAILY_CHALLENGE;
  DCController::instance->ShowDCQuiz();
}

void DCMenuPanel::OnContinueClick() {
  if (!DCController::instance->isStatusReady()) return;
  if (DCGuideSteps::WasRaised(*continueBtn)) DCGuideSteps::Pass(DCGuideSteps::Step::Continued);
  AnalyticsUtil::LogEvent(SCR_DAILY_CHALLENGE::NAME, COMMON::CLICK_BTN_CONTINUE);

  const std::string_view scene = SceneUtil::GetTargetSceneName();
  const bool isLevel = scene == Const::Scene::GAME;
  if (isLevel) {
    StatusManager::instance().gameShowFrom = COMMON::DAILY_CHALLENGE;
  } else {
    // The story scene is to open at the newest unlocked story, the same one that PrepareNextScene
    // loads.
    PlayerData::storyInfo().currentStoryIndex = PlayerData::storyInfo().unlockStoryIndex();
    StatusManager::instance().storyShowFrom = COMMON::DAILY_CHALLENGE;
  }
  DCController::instance->Leave(scene, PrepareNextScene(isLevel));
}

void DCMenuPanel::Describe(Fields& fields) {
  fields("picItems", picItems)("firstTitle", firstTitle)("secondTitle", secondTitle)("monthText", monthText)(
      "dayText", dayText);
  fields("playBtn", playBtn)("continueBtn", continueBtn)("comeBackNote", comeBackNote);
  fields.Action("OnPlayClick", this, &DCMenuPanel::OnPlayClick);
  fields.Action("OnContinueClick", this, &DCMenuPanel::OnContinueClick);
}

}  // namespace QRN2::DC
