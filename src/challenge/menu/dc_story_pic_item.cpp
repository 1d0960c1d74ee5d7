/*
 * Shows one picture of a month in one of three looks and plays its changes. Init chooses the look
 * by comparing the picture's index with the month's story index in DCInfo, and Show switches the
 * objects that make it up. AddStar moves the bar, and CheckStatus compares with DCInfo again to
 * unlock or finish the picture. The waits in the two routines pace whoever awaits them; an
 * animation may still be running when they end.
 */
#include "challenge/menu/dc_story_pic_item.h"

#include "challenge/collection/dc_collect_dialog.h"
#include "challenge/dc_controller.h"
#include "challenge/dc_manager.h"
#include "challenge/records/dc_earnings.h"
#include "challenge/records/dc_info.h"
#include "core/const/analytics.h"
#include "core/const/screens.h"
#include "core/const/text_key.h"
#include "core/const/value.h"
#include "core/status_manager.h"
#include "engine/tween/tweens.h"
#include "framework/extensions/object_extension.h"
#include "framework/text/localization.h"
#include "services/analytics/analytics_util.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/progress/progress_bar.h"

using namespace BaseFramework;
using namespace Const::Analytics;
using namespace engine;
using ComponentExtension::ChangeCanvasSorting;
namespace Layer = Const::Canvas::Layer;

namespace QRN2::DC {

namespace {

constexpr float kBarSeconds = 0.5f;
/// How long a picture holds up the next one: when little happens to it, and when it is celebrated.
constexpr float kShortTurnSeconds = 0.1f;
// Shorter than the 1.23 seconds of ShowAnimation1 (0.81 + 0.19 + 0.23), so the next picture may
// start while the rays are still up, but longer than the 0.966 of ShowAnimation2.
constexpr float kLongTurnSeconds = 1.1f;
constexpr float kBeforeCoinsSeconds = 0.5f;
constexpr float kAfterCoinsSeconds = 0.2f;
constexpr float kRevealSeconds = 0.23f;

constexpr int kProgressOrder = 1;
constexpr int kRewardOrder = 2;
constexpr int kGlowingOrder = 3;
constexpr int kGuideOrder = 4;

// The scale to grow to, and the seconds for growing and for returning to 1.
struct Swell {
  float scale, upSeconds, downSeconds;
};
constexpr Swell kFilledSwell{1.07f, 0.81f, 0.19f};
constexpr Swell kGlowSwell{1.05f, 0.19f, 0.776f};

// onStart runs when the delay is over, just before the growth. Callers append their own steps to
// the sequence returned.
Sequence Play(const Swell& swell, Object& object, float delay, Callback<> onStart) {
  return Sequence(&object)
      .AppendInterval(delay)
      .AppendCallback(std::move(onStart))
      .Append(tween::Scale(object, swell.scale, swell.upSeconds))
      .Append(tween::Scale(object, 1.f, swell.downSeconds));
}

}  // namespace

Vec2 DCStoryPicItem::starTarget() const { return starIcon->position(); }

void DCStoryPicItem::Init(int month, int index) {
  _month = month;
  _index = index;
  _aimStar = Const::Value::DC_STORY_STAR.at(index);
  rewardText->SetText(Format("+{0}", Const::Value::DC_STORY_REWARD.at(index)));
  // With picture 2 in progress, 0 and 1 are finished, 2 is filling and 3 is locked. _aimStar is
  // set before this, as ShowProgress divides by it.
  const int inProgress = DCInfo::instance().GetStoryIndex(month);
  if (inProgress < index) return ShowLock();
  inProgress == index ? ShowProgress() : ShowFinish();
}

void DCStoryPicItem::Show(State state) {
  _state = state;
  lockLook->SetActive(state == State::Lock);
  progressPanel->SetActive(state == State::Progress);
  picture->SetActive(state == State::Finish);
  rewardPanel->SetActive(state != State::Finish);
}

void DCStoryPicItem::ShowFinish() {
  Show(State::Finish);
  picImage->set_sprite(DCManager::instance().GetSprite(_month, _index));
}

void DCStoryPicItem::ShowProgress() {
  Show(State::Progress);

  titleText->SetText(DCManager::instance().GetDCBean(_month)->GetStoryTitle(_index));
  // Read afresh from the record, replacing what AddStar has added up on screen.
  _curStar = DCInfo::instance().GetCurStoryStar(_month, _index);
  ShowStars(0);
}

void DCStoryPicItem::ShowStars(float seconds) {
  // The cast keeps the fraction: 3 of 8 stars give 0.375, not 0.
  progressBar->UpdateProgress(static_cast<float>(_curStar) / _aimStar, seconds,
                              Format("{0}/{1}", _curStar, _aimStar));
}

// Adds to the count on screen and does not write to DCInfo. The wait equals the bar's own time.
void DCStoryPicItem::AddStar(int starCount, Callback<> action) {
  _curStar += starCount;
  ShowStars(kBarSeconds);
  Invoke(kBarSeconds, std::move(action));
}

Routine DCStoryPicItem::CheckStatus() {
  const int inProgress = DCInfo::instance().GetStoryIndex(_month);
  // A picture that fits neither branch ends its turn without a wait.
  if (_state == State::Lock && inProgress == _index) {
    ShowProgress();
    co_await Seconds(kShortTurnSeconds);
  } else if (_state == State::Progress && _index < inProgress) {
    // Claimed before the first wait, so the claim does not depend on the animation being played to
    // its end.
    const int coins = DCEarnings::instance().ClaimPicture();
    co_await Seconds(kBeforeCoinsSeconds);
    DCController::FlyCoins(coins, rewardIcon->position());
    co_await Seconds(kAfterCoinsSeconds);
    ShowAnimation1();
    co_await Seconds(kLongTurnSeconds);
  }
}

Routine DCStoryPicItem::ClearingLastMonthStar() {
  // Worked out first, because the exchange below empties _curStar and the wait at the end still
  // needs the answer.
  const bool hasLooseStars = _state == State::Progress && _curStar > 0;
  if (_state == State::Finish) ShowAnimation2();
  if (hasLooseStars) {
    // The exchange leaves zero, so ShowStars runs the bar down to empty and a second call finds no
    // stars to fly.
    DCController::FlyCoins(std::exchange(_curStar, 0) * DCEarnings::kCoinsPerStar, starIcon->position());
    ShowStars(kBarSeconds);
  }
  co_await Seconds(_state == State::Finish || hasLooseStars ? kLongTurnSeconds : kShortTurnSeconds);
}

void DCStoryPicItem::ShowAnimation1(float delay, Callback<> onComplete) {
  const auto showEffects = [this](bool shown) {
    raysEffect->SetActive(shown);
    sparkEffect->SetActive(shown);
  };
  const auto end = [showEffects, onComplete] {
    showEffects(false);
    onComplete();
  };
  // ShowFinish switches the panel off, so it waits until the swell is over at 1 second; the
  // effects stay 0.23 seconds longer.
  Play(kFilledSwell, *progressPanel, delay, {this, [showEffects] { showEffects(true); }})
      .AppendCallback({this, &DCStoryPicItem::ShowFinish})
      .AppendInterval(kRevealSeconds)
      .OnComplete({this, end});
}

void DCStoryPicItem::ShowAnimation2(float delay, Callback<> onComplete) {
  const auto glow = [this] {
    // Given an order above those of the panels for the length of the glow; rest takes the sorting
    // off again.
    ChangeCanvasSorting(picture, Layer::DEFAULT, kGlowingOrder);
    glowEffect->SetActive(true);
  };
  const auto rest = [this, onComplete] {
    ComponentExtension::ChangeCanvasUnsorting(picture);
    glowEffect->SetActive(false);
    onComplete();
  };
  Play(kGlowSwell, *picture, delay, {this, glow}).OnComplete({this, rest});
}

void DCStoryPicItem::ChangeToGuide(bool guide) {
  const char* layer = guide ? Layer::DIALOG : Layer::DEFAULT;
  // For the guide both panels share order 4 on the dialog layer; otherwise they go back to 1 and 2
  // on the default layer.
  ChangeCanvasSorting(progressPanel, layer, guide ? kGuideOrder : kProgressOrder);
  ChangeCanvasSorting(rewardPanel, layer, guide ? kGuideOrder : kRewardOrder);
}

void DCStoryPicItem::OnClick() {
  DCController& scene = *DCController::instance;
  if (!scene.isStatusReady()) return;
  const auto report = [this](const char* action) {
    AnalyticsUtil::LogEvent(SCR_DAILY_CHALLENGE::NAME, action, Format(COMMON::PICTURE_X, _index + 1));
  };
  switch (_state) {
    case State::Lock:
      report(SCR_DAILY_CHALLENGE::CLICK_PICTURE_LOCKED);
      return scene.ShowNoteInfo(Localize(Const::TextKey::SCR_DC_PIC_TIP2));
    case State::Progress:
      report(SCR_DAILY_CHALLENGE::CLICK_PICTURE_DOING);
      if (DCInfo::instance().IsTodayQuizFinish())
        return scene.ShowNoteInfo(Localize(Const::TextKey::SCR_DC_PIC_TIP1));
      // Set before the quiz opens, because DCQuizController::Show logs it.
      StatusManager::instance().dcQuizShowFrom = COMMON::DAILY_CHALLENGE;
      return scene.ShowDCQuiz();
    case State::Finish:
      report(SCR_DAILY_CHALLENGE::CLICK_PICTURE_FINISHED);
      StatusManager::instance().dcPicDetailShowFrom = COMMON::DAILY_CHALLENGE;
      return DialogManager::instance().Open<DCCollectDialog>(
          Const::Dialog::DC_COLLECT,
          {this, [this](DCCollectDialog& dialog) { dialog.ShowStory(_month, _index); }});
  }
}

void DCStoryPicItem::Describe(Fields& fields) {
  fields("picture", picture)("lockLook", lockLook)("progressPanel", progressPanel)("rewardPanel",
                                                                                   rewardPanel);
  fields("rewardIcon", rewardIcon)("starIcon", starIcon)("picImage", picImage)("progressBar", progressBar);
  fields("titleText", titleText)("rewardText", rewardText);
  fields("raysEffect", raysEffect)("sparkEffect", sparkEffect)("glowEffect", glowEffect);
  fields.Action("OnClick", this, &DCStoryPicItem::OnClick);
}

}  // namespace QRN2::DC
