/*
 * Leads the player out of a finished story. The verses unroll, the continue button opens the gift,
 * and once the coins have landed CheckDownload picks the way on: home, the next story, or the
 * download of its pack. The one button serves several steps, and OnContinue swaps its action
 * between them. Steps that can arrive late, from a callback or a dialog, first check that the
 * scene is not already leaving.
 */
#include "story/verses/story_verse_content.h"

#include "core/coins/coin_panel_manager.h"
#include "core/const/asset_bundle.h"
#include "core/const/screens.h"
#include "core/const/text_key.h"
#include "core/download/download_dialog.h"
#include "core/levels/level_manager.h"
#include "core/status_manager.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/selectable.h"
#include "framework/text/localization.h"
#include "story/detail/story_detail_controller.h"
#include "story/detail/story_detail_return_btn.h"
#include "story/detail/story_menu.h"
#include "story/story_analytics.h"
#include "story/story_info.h"
#include "story/story_manager.h"
#include "story/story_progress.h"
#include "story/verses/story_gift.h"
#include "story/verses/verse_sheet.h"
#include "ui/audio/sound_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/messages/move_view.h"
#include "ui/transition/scene_transition_manager.h"

using namespace engine;
using namespace Const::Analytics;

namespace {

constexpr float kStoryUnrollDelay = 1, kStoryUnrollSeconds = 0.5f, kUnrolledHeight = 300;
constexpr float kGiftCountDelay = 0.4f;
// Indexed by story: story 0 logs step 6, story 1 logs step 10, and later ones log none.
constexpr std::array kGuideStepOfStory{6, 10};
constexpr char kStoryPass[] = "story_pass";

}  // namespace

void StoryVerseContent::StoryPassShowVerse(int storyIndex, Callback<> finish) {
  _storyIndex = storyIndex;
  StoryScene().storyMenu->chipPanelView->PlayOut({this, [this, finish] { BeginStoryPass(finish); }});
}

void StoryVerseContent::BeginStoryPass(Callback<> finish) {
  StoryScene().storyMenu->chipPanelView->object().SetActive(false);
  ShowVerses();
  // ShowVerses has filled the sheet and shown it. It is hidden again until the delay has passed
  // and the unrolling starts.
  sheet->object().SetActive(false);
  continueBtnText->SetText(BaseFramework::Localize(Const::TextKey::SCR_STORY_BTN_STORYMAP));
  OnContinue(&StoryVerseContent::StoryPassContinueClick);
  // The button already has its action but stays out of reach until the verses have appeared.
  continueBtn->object().SetActive(false);

  const auto unroll = [this, finish] {
    StartRoutine(ShowVerseAnimation(finish));
    SoundManager::instance().Play(Const::AssetBundle::Name::SOUND_STORY_VERSE);
  };
  Invoke(kStoryUnrollDelay, {this, unroll});
}

void StoryVerseContent::ReShowVerse(int storyIndex) {
  _storyIndex = storyIndex;
  ShowVerses();
  // No unrolling runs here to bring out the roller, so it is shown directly. The button and the
  // gift are left as they are.
  roller->SetActive(true);
}

void StoryVerseContent::ShowVerses() {
  const StoryBean* story = StoryManager::instance().GetStory(_storyIndex);
  object().SetActive(true);
  sheet->object().SetActive(true);
  sheet->Show(story ? story->GetStoryVerses() : "");
}

Routine StoryVerseContent::ShowVerseAnimation(Callback<> finish) {
  co_await NextFrame();
  sheet->object().SetActive(true);
  // The sheet starts with no more than its padding, so the text comes into view as it grows.
  sheet->set_height(sheet->padding);
  const auto unrolled = [this, finish] {
    continueBtn->object().SetActive(true);
    giftIdleAnimation->SetActive(true);
    roller->SetActive(true);
    finish();
    // The tween only reaches a height of 300. The rest is added in one step, and the sheet takes
    // its full length behind the roller.
    sheet->set_height(sheet->fullHeight());
    // Reading counts from here, when the verses are open, until GotoNextStory logs it.
    _verseShowTime = Time::time();
  };
  tween::SizeDelta(sheet->object(), {sheet->object().sizeDelta().x, kUnrolledHeight}, kStoryUnrollSeconds)
      .SetEase(Ease::Linear)
      .OnComplete({this, unrolled});
}

// The button's other listener is its sound.
void StoryVerseContent::OnContinue(void (StoryVerseContent::*action)()) {
  // Removes this object's listener only, so the sound stays. Without the removal, actions of
  // earlier steps would still fire on a click. A null action leaves the button without a step of
  // its own.
  continueBtn->onClick.Remove(this);
  if (action) continueBtn->onClick.Add(this, action);
}

void StoryVerseContent::StoryPassContinueClick() {
  // Detached before the routine starts, or a second tap would open the gift and claim again.
  OnContinue(nullptr);
  StartRoutine(GetStoryPassReward({this, &StoryVerseContent::CheckDownload}));
}

Routine StoryVerseContent::GetStoryPassReward(Callback<> landed) {
  co_await NextFrame();
  giftIdleAnimation->SetActive(false);
  co_await gift->Open();

  // Claiming lowers the pending sum, so it is done once and the result kept for both the coin
  // panel and the count below.
  const int coins = StoryProgress::ClaimReward(_storyIndex);
  StoryAnalytics::LogStory(SCR_STORY_PASS::NAME, SCR_STORY_PASS::SHOW, _storyIndex);
  CoinPanelManager::instance().AddCoin(coins, gift->coinFlyStart->position(), ACT_GEMS_EARN::REWARD_STORY,
                                       landed);
  StoryAnalytics::LogStory(SCR_STORY_PASS::NAME, COMMON::CLICK_BTN_CLAIM, _storyIndex);
  // The coins are already on their way during this pause. Only the number on the badge waits.
  co_await Seconds(kGiftCountDelay);
  gift->CountUp(coins);
}

// Reached as the callback of the landed coins, and again by a click after the download dialog was
// closed.
void StoryVerseContent::CheckDownload() {
  if (StoryScene().isLeaving()) return;
  if (LevelManager::instance().IsAllPass()) return StoryScene().Leave(Const::Scene::LOADING, 0);
  continueBtn->object().SetActive(false);
  // With the next pack on the device no dialog is needed. Otherwise the button stays hidden while
  // the dialog is open.
  if (StoryManager::IsStoryEnable(_storyIndex + 1)) return GotoNextStory();
  StatusManager::instance().downloadShowFrom = kStoryPass;
  DialogManager::instance().Open<DownloadDialog>(Const::Dialog::DOWNLOAD,
                                                 {this, &StoryVerseContent::SetUpDownload});
}

void StoryVerseContent::SetUpDownload(DownloadDialog& dialog) {
  const int next = _storyIndex + 1;
  // The dialog learns whether this very pack is already being fetched. Closing it leads back to
  // the button, and its other callback goes straight on to the next story.
  dialog.Init(StoryManager::IsDownloading(next), next, {this, &StoryVerseContent::OnDownloadClosed},
              {this, &StoryVerseContent::GotoNextStory}, /*isStory=*/true);
}

void StoryVerseContent::OnDownloadClosed() {
  // The reward is paid by now, so the button returns with the check alone. Each tap looks for the
  // pack anew and opens the dialog again if it is still absent.
  OnContinue(&StoryVerseContent::CheckDownload);
  gift->Hide();
  StoryScene().storyDetailReturnBtn->object().SetActive(true);
  continueBtn->object().SetActive(true);
}

void StoryVerseContent::GotoNextStory() {
  if (StoryScene().isLeaving()) return;
  StoryAnalytics::LogReading(ACT_STORY_PASS_READ::NAME, LevelUtil::AnalyticsStoryName(_storyIndex),
                             _verseShowTime, StoryScene().quizDialogOpenTime);
  // The signed size allows a comparison with the int index and keeps later stories from reading
  // past the array.
  if (_storyIndex < std::ssize(kGuideStepOfStory))
    StoryAnalytics::LogGuideStep(kGuideStepOfStory[_storyIndex]);
  StoryAnalytics::LogStory(StoryAnalytics::kScreen, COMMON::CLICK_BTN_CONTINUE, _storyIndex);

  // Stored before leaving, so that the story scene opens on the new story. The same index drives
  // the load that the transition waits for.
  const int next = StoryInfo::instance().currentStoryIndex = _storyIndex + 1;
  StatusManager::instance().storyShowFrom = ACT_STORY_PLAY::FINISH_STORY;
  StatusManager::instance().gameShowFrom = kStoryPass;
  StoryScene().Leave(Const::Scene::STORY, SceneTransitionManager::kUsualMinSeconds,
                     StoryManager::instance().LoadStoryByIndex(next));
}

void StoryVerseContent::Describe(Fields& fields) {
  fields("sheet", sheet)("roller", roller)("continueBtn", continueBtn)("continueBtnText", continueBtnText);
  fields("giftIdleAnimation", giftIdleAnimation)("gift", gift);
}
