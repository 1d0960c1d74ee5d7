/*
 * Picks at most one dialog to greet a level and makes sure play is enabled afterwards.
 * OpenFirstDue waits for the board if the bonus tutorial needs it, then OpenMostUrgent walks a
 * fixed order of priority and passes enablePlay to whatever it opens. What is due comes from the
 * player's records, and several branches write to them as they open, so that the same dialog is
 * not owed again. LoadAhead makes a cheaper guess at the same choice beforehand.
 */
#include "level/screen/entry_dialogs.h"

#include "challenge/guides/dc_guide_steps.h"
#include "core/const/analytics.h"
#include "core/const/screens.h"
#include "core/levels/level_manager.h"
#include "core/levels/level_util.h"
#include "core/records/player_data.h"
#include "core/status_manager.h"
#include "level/board/word_content.h"
#include "meta/bonus/daily_bonus_due.h"
#include "meta/offers/offer_dialog.h"
#include "meta/quests/quest_refresh_helper.h"
#include "meta/store/iap_manager.h"
#include "meta/survey/survey_config.h"
#include "meta/task_views/achieve_button.h"
#include "ui/dialogs/dialog_manager.h"

using namespace engine;
using namespace Const::Dialog;
using namespace Const::Value;
using BaseFramework::UI::Dialog;
using QRN2::IAP::IAPManager;
namespace DCGuideSteps = QRN2::DC::DCGuideSteps;

namespace EntryDialogs {
namespace {

constexpr std::string_view kAchieveGuide = AchieveGuideDialog::kName;
constexpr int kAchieveGuideLevel = 5;
/// After a last chance, no other offer comes until more levels than this have been passed in the day.
constexpr int kLevelsAfterLastChance = 2;

// Counts from one: unlockIndex 4 is level 5, the first at which the achievement guide can be due.
int LevelNumber() { return PlayerData::levelInfo().unlockIndex() + 1; }

/// The tutorial of the level's own that is due, if any.
std::string_view DueGuide() {
  const GuideInfo& seen = PlayerData::guideInfo();
  const LevelBean* level = LevelManager::instance().GetCurrentLevel();
  // No level is left once all have been passed, and so no tutorial either.
  if (!level) return {};
  if (level->index == GUIDE_HINT_LEVEL_INDEX && !seen.isHintGuideDone()) return HINT_GUIDE;
  if (level->HasBonus() && !seen.isBonusGuideDone()) return BONUS_GUIDE;
  if (LevelNumber() == STICK_GUIDE_LEVEL && !seen.isStickGuideDone()) return STICK_GUIDE;
  return {};
}

bool IsAchieveGuideDue() {
  return !PlayerData::guideInfo().isAchieveGuideDone() && LevelNumber() >= kAchieveGuideLevel;
}

bool IsChallengeGuideDue() { return !PlayerData::guideInfo().isGameDCGuideDone() && DCGuideSteps::IsDue(); }

// A last chance comes before a normal offer but only while isLastChanceShowed is unset. Once it is
// set, a normal offer needs a third level passed in the day; two are not enough.
std::optional<OfferDialog::Mode> DueOffer() {
  const bool isDue = IAPManager::instance().IsIAPOfferShouldShowInGame();
  const bool hadLastChance = StatusManager::instance().isLastChanceShowed;
  if (!hadLastChance && IAPManager::instance().IsIAPOfferLastChanceShouldShow())
    return OfferDialog::Mode::LastChance;
  if (isDue && (!hadLastChance || PlayerData::levelInfo().passLevelCountToday() > kLevelsAfterLastChance))
    return OfferDialog::Mode::Normal;
  return std::nullopt;
}

void OpenUntilClosed(std::string_view name, const Callback<>& onClose) {
  const auto listen = [onClose](Dialog& dialog) {
    // The dialog may already be on its way out when this runs. Listening for its close could then
    // be too late and leave play disabled, so the callback runs at once.
    if (dialog.dialogStatus > BaseFramework::UI::DialogStatus::Opened) return onClose();
    dialog.OnClose(Dialog::Action::Unowned([onClose](Dialog&) { onClose(); }));
  };
  DialogManager::instance().Open(name, Dialog::Action::Unowned(listen), onClose);
}

void OpenMostUrgent(const Callback<>& enablePlay) {
  const auto open = [&](std::string_view name) { OpenUntilClosed(name, enablePlay); };
  // Asked whatever opens, since the asking is what puts an offer on record.
  const bool removeAdsDue = CheckRemoveAds();
  const std::optional<OfferDialog::Mode> offer = DueOffer();

  if (!DueGuide().empty()) {
    open(DueGuide());
  } else if (IsAchieveGuideDue()) {
    // Unlike the other dialogs, this one enables play from its opening action and does not wait to
    // be closed.
    DialogManager::instance().Open(kAchieveGuide, Dialog::Action::Unowned([=](Dialog&) { enablePlay(); }),
                                   enablePlay);
  } else if (IsDailyBonusDue()) {
    open(Const::Dialog::DAILY_BONUS);
    MarkDailyBonusShown(Const::Analytics::COMMON::GAME);
  } else if (QuestRefreshHelper::CheckRefreshQuests(enablePlay)) {
    // The callback was handed to the check, which answers for running it; calling it here as well
    // would run it twice.
    return;
  } else if (IsChallengeGuideDue()) {
    open(DC_GAME_GUIDE);
    PlayerData::guideInfo().isGameDCGuideDone = true;
    DCGuideSteps::Pass(DCGuideSteps::Step::Invited);
  } else if (PlayerData::rateInfo().IsCanShowRateUsDialog()) {
    open(RATE_US);
  } else if (SurveyConfig::Current().IsInvitationDue()) {
    PlayerData::rateInfo().set_surveyState(RateInfo::SurveyState::UnLock);
    open(SURVEY);
  } else if (offer) {
    // Recorded when the offer is chosen, which makes DueOffer hold back the next ones.
    if (offer == OfferDialog::Mode::LastChance) StatusManager::instance().isLastChanceShowed = true;
    OfferDialog::SetShowMode(*offer);
    open(OFFER);
  } else if (removeAdsDue) {
    // The debt is cleared only in this branch. If something more urgent opened instead, the flag
    // stays set and the offer competes again at a later level.
    PlayerData::adInfo().shouldRemoveAdsShowAfterStoryTen = false;
    open(REMOVE_ADS);
  } else {
    enablePlay();
  }
}

// A guess that skips some of the cases in OpenMostUrgent, such as the daily bonus. It asks the ad
// record directly instead of calling CheckRemoveAds, which would write to it.
std::string_view LikelyDialog() {
  if (!DueGuide().empty()) return DueGuide();
  if (PlayerData::rateInfo().IsCanShowRateUsDialog()) return RATE_US;
  if (SurveyConfig::Current().IsInvitationDue()) return SURVEY;
  if (IAPManager::instance().IsIAPOfferShouldShowInGame()) return OFFER;
  if (PlayerData::adInfo().IsCanShowRemoveDialog()) return REMOVE_ADS;
  return {};
}

Routine Load(std::string_view name) { return DialogManager::instance().Load(std::string(name)); }

}  // namespace

// Polls once a frame while the bonus tutorial is due and the board is still Ready, so that the
// tutorial does not open before the board has moved on. Other dialogs do not wait.
Routine OpenFirstDue(Ref<WordContent> board, Callback<> enablePlay) {
  while (DueGuide() == BONUS_GUIDE && board->commonStatus == CommonStatus::Ready) co_await NextFrame();
  OpenMostUrgent(enablePlay);
}

// Loads one after another, with the likeliest first so that it has the best chance of being ready
// in time.
Routine LoadAhead() {
  if (const std::string_view likely = LikelyDialog(); !likely.empty()) co_await Load(likely);
  co_await Load(EXTRA);
  if (!PlayerData::guideInfo().isExtraGuideDone()) co_await Load(EXTRA_GUIDE);
}

bool CheckRemoveAds() {
  ADInfo& ads = PlayerData::adInfo();
  if (ads.isRemoveAds()) return false;
  if (ads.shouldRemoveAdsShowAfterStoryTen()) return true;
  // Runs from the highest milestone down and decides on the first one reached. A player past the
  // middle one is tested against that alone, and only on the first level of its story does the
  // offer become owed. The last line is reached only by players below all three.
  for (const int milestone : {STORY_TWENTY_FIVE_INDEX, STORY_FIFTEEN_INDEX, STORY_TEN_INDEX}) {
    if (PlayerData::storyInfo().unlockStoryIndex() < milestone) continue;
    ads.shouldRemoveAdsShowAfterStoryTen = LevelUtil::IsFirstInStory(milestone);
    return ads.shouldRemoveAdsShowAfterStoryTen();
  }
  return ads.IsCanShowRemoveDialog();
}

}  // namespace EntryDialogs
