/*
 * Runs the story scene from its set-up to the change to the next scene. Awake reads the saved
 * progress, builds the picture and shows either the verses of a finished story or the chips of one
 * in progress. When the transition uncovers the scene, a new story gets its title page and another
 * one its menu. From then on `commonStatus` decides whether the play button acts, and `_isLeaving`
 * lets only the first departure through.
 */
#include "story/detail/story_detail_controller.h"

#include "core/const/asset_bundle.h"
#include "core/const/screens.h"
#include "core/levels/level_manager.h"
#include "core/records/funnel_info.h"
#include "core/status_manager.h"
#include "engine/storage/prefs.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "framework/native/system_info_util.h"
#include "level/screen/game_controller.h"
#include "resources/remote_res_download_manager.h"
#include "story/chips/story_chip_content.h"
#include "story/detail/story_board_panel.h"
#include "story/detail/story_detail_return_btn.h"
#include "story/detail/story_detail_title.h"
#include "story/detail/story_menu.h"
#include "story/detail/story_scroll_view.h"
#include "story/picture/story_content_panel.h"
#include "story/quiz/quiz_analytics.h"
#include "story/quiz/quiz_guide_dialog.h"
#include "story/quiz/quiz_panel.h"
#include "story/quiz/story_quiz.h"
#include "story/story_analytics.h"
#include "story/story_info.h"
#include "story/story_manager.h"
#include "story/story_progress.h"
#include "story/verses/section_verse_content.h"
#include "story/verses/story_verse_content.h"
#include "ui/audio/music_manager.h"
#include "ui/transition/scene_transition_manager.h"

using namespace engine;
using namespace Const::Analytics;

namespace {

constexpr float kMenuBeat = 0.1f;

bool CameFrom(std::string_view place) { return StatusManager::instance().storyShowFrom == place; }

}  // namespace

void StoryDetailController::Awake() {
  // Set before anything else, because the views called further down can look up the scene through
  // `instance`.
  _instance = this;
  if (!BaseFramework::SystemInfoUtil::IsGpuSupportBlur()) maskImg->set_color(maskNormalColor);

  const StoryInfo& progress = StoryInfo::instance();
  _storyIndex = progress.currentStoryIndex;
  _levelStructInfo = LevelUtil::GetCurrentLevelStructInfo();
  // Stories below the unlocked one are finished. With story 4 unlocked, story 3 shows its verses,
  // while story 4 still shows its chips.
  _isCompleted = _storyIndex < progress.unlockStoryIndex();
  // Comes before the unlocked section is read below, so that a change it makes to the progress is
  // seen there.
  if (!_isCompleted) StoryProgress::SkipMissedChips(_levelStructInfo);
  _unLockSectionIndex = progress.unlockSectionIndex();

  CreateStoryContentPanel();
  storyQuizPanel->Init(_storyIndex);
  // Has to follow CreateStoryContentPanel, as it does nothing without a picture. The picture moves
  // from the start only for a player from the game menu, and is paused for others.
  SetPictureMoving(CameFrom(COMMON::GAME_MENU));
  if (_isCompleted) {
    _verseShowTime = Time::time();
    ShowStoryVerse(false);
  } else {
    ShowChipContent();
  }

  MusicManager::instance().Play(Const::AssetBundle::Name::MUSIC_MAP);
  // The transition still covers the scene here, so the title and the menu wait for its exit.
  SceneTransitionManager::instance().onExitCallback.Add(this, &StoryDetailController::OnUncovered);
  AnalyticsUtil::LogEvent(StoryAnalytics::kScreen, COMMON::SHOW_FROM,
                          StatusManager::instance().storyShowFrom);
}

void StoryDetailController::CreateStoryContentPanel() {
  // For a story in progress the unlocked section's index serves as the count: index 3 asks for 3
  // chips. A finished story asks for one chip per section.
  const int chipCount = _isCompleted ? LevelUtil::GetSectionCountInStory(_storyIndex) : _unLockSectionIndex;
  storyContentPanel = storyBoardPanel->CreatePicture(_storyIndex, chipCount);
  // Without the story's data the text keeps what it already holds.
  if (const StoryBean* story = StoryManager::instance().GetStory(_storyIndex))
    storyNameText->SetText(story->storyName);
}

QuizPanel& StoryDetailController::quizPanel() const { return *storyQuizPanel->quizPanel; }

void StoryDetailController::ShowChipContent() {
  sectionVerseContent->object().SetActive(false);
  storyChipContent->object().SetActive(true);
  storyChipContent->Init(_storyIndex, _unLockSectionIndex, _levelStructInfo);
}

void StoryDetailController::OnUncovered() {
  commonStatus = CommonStatus::Ready;
  _hasStarted = true;
  // The listener is good for one call. Left in place, it would start the title or the menu again
  // at a later exit.
  SceneTransitionManager::instance().onExitCallback.Remove(this);
  if (CameFrom(COMMON::GAME)) storyDetailReturnBtn->object().SetActive(false);
  if (!StoryProgress::IsNewStory(_storyIndex)) return ShowMenu();
  storyDetailTitle->Show({this, &StoryDetailController::OnTitleShown});
}

// A player who missed the title before the first level meets it with a chip in hand.
void StoryDetailController::OnTitleShown() {
  FunnelInfo::instance().newStoryGuide = _storyIndex;
  if (StoryProgress::IsChipWaiting()) return ShowMenu();
  commonStatus = CommonStatus::Enable;
  // With no chip waiting, the title leads straight on, as if the player had tapped the play
  // button.
  OnPlayClick();
}

void StoryDetailController::ShowMenu() { storyMenu->ShowMenu(0, kMenuBeat); }

void StoryDetailController::ShowSectionVerse(int sectionIndex) {
  // Once the scene is being left this passes false, so verses that appear late do not turn the
  // events on again.
  RemoteResDownloadManager::instance().EventEnable(!_isLeaving);
  storyChipContent->RefreshItem();
  sectionVerseContent->SetSection(_storyIndex, sectionIndex);
  sectionVerseContent->GotoNextSection();
  storyChipContent->ScrollToFirstItem();
  StoryAnalytics::LogFragment(SCR_FRAGMENT_PASS::NAME, COMMON::SHOW, _storyIndex, sectionIndex);
}

void StoryDetailController::ShowStoryVerse(bool isStoryPassShow, Callback<> onComplete) {
  RemoteResDownloadManager::instance().EventEnable(!_isLeaving);
  storyScrollView->EnableScroll();
  if (isStoryPassShow) {
    // Opens the gate for OnPlayClick and for StoryScrollView, which ignores scrolling in every
    // other state.
    commonStatus = CommonStatus::Enable;
    storyBoardPanel->DoShowFrame();
    storyVerseContent->StoryPassShowVerse(_storyIndex, std::move(onComplete));
  } else {
    storyBoardPanel->ShowFrame();
    // A story finished earlier has no chips left to place, so the carousel goes and the frame
    // appears without motion.
    storyChipContent->object().SetActive(false);
    storyVerseContent->ReShowVerse(_storyIndex);
  }
}

void StoryDetailController::SetPictureMoving(bool moving) {
  if (!storyContentPanel) return;
  moving ? storyContentPanel->UnPausedAnimation() : storyContentPanel->PausedAnimation();
}

std::string_view StoryDetailController::PlaySceneName() {
  // IsAllPass is asked first, so the current level's story is looked up only while there are
  // levels left.
  const bool canPlay = !LevelManager::instance().IsAllPass() &&
                       StoryManager::IsStoryEnable(LevelUtil::GetCurrentLevelStructInfo().storyIndex);
  return canPlay ? Const::Scene::GAME : Const::Scene::LOADING;
}

void StoryDetailController::OnPlayClick() {
  storyMenu->HideTopBar();
  // These players leave at once: neither `commonStatus` nor a waiting chip holds them back, and
  // the menu is not staged out.
  if (CameFrom(COMMON::GAME_MENU) || CameFrom(COMMON::LOADING)) {
    StatusManager::instance().gameShowFrom = "story";
    return Leave(PlaySceneName(), SceneTransitionManager::kUsualMinSeconds);
  }
  // With no chip to place, nothing else would ever open the gate.
  const bool isIdle = commonStatus == CommonStatus::Ready && !StoryProgress::IsChipWaiting();
  // In `Ready` a tap counts only if no chip waits, and in `Enable` it always counts. In `Disable`,
  // which ToGameScene sets, it is dropped.
  if (commonStatus != CommonStatus::Enable && !isIdle) return;
  if (QuizInfo::instance().quizGuideStep() == QuizGuideDialog::kFarewellStep) QuizAnalytics::LogGuideStep(6);
  quizPanel().HideQuizWaittingTips();
  AnalyticsUtil::LogEvent(StoryAnalytics::kScreen, COMMON::CLICK_BTN_PLAY, LevelUtil::AanlyticsLevelName());
  ToGameScene();
}

void StoryDetailController::ToGameScene() {
  const auto leave = [this] {
    StatusManager::instance().gameShowFrom = "story";
    Leave(PlaySceneName(), 0, Wait(std::string(PlaySceneName())));
  };
  // Leave runs only after the menu has gone, which takes six beats of 0.1 seconds. Until then this
  // state keeps a second tap from starting the exit again.
  commonStatus = CommonStatus::Disable;
  storyMenu->HideMenu(0, kMenuBeat, {this, leave});
}

// Takes the name by value, since a coroutine can outlive the argument its caller passed. Only the
// level's scene needs its load dialog prepared, but the unlocked story is loaded for either
// target.
Routine StoryDetailController::Wait(std::string nextSceneName) {
  if (nextSceneName == Const::Scene::GAME) co_await GameController::PrepareLoadDialog();
  co_await StoryManager::instance().LoadStoryByIndex(StoryInfo::instance().unlockStoryIndex());
}

void StoryDetailController::Leave(std::string_view sceneName, float minTime, Routine wait) {
  // The exchange returns the old value and sets the flag in one step: the first call sees false
  // and goes on, later calls see true and return.
  if (std::exchange(_isLeaving, true)) return;
  // A caller that brings no routine still has the unlocked story loaded during the change.
  if (!wait) wait = StoryManager::instance().LoadStoryByIndex(StoryInfo::instance().unlockStoryIndex());
  SceneTransitionManager::ChangeScene(sceneName, minTime, std::move(wait));
}

bool StoryDetailController::isMaskShown() const { return maskImg->object().activeSelf(); }

void StoryDetailController::ShowMask() { maskImg->object().SetActive(true); }

void StoryDetailController::HideMask() { maskImg->object().SetActive(false); }

void StoryDetailController::OnApplicationPause(bool paused) {
  // The system may end a paused app without OnDestroy being run, so the preferences are saved now.
  if (paused) Prefs::Save();
}

void StoryDetailController::OnDestroy() {
  // Another controller may have registered itself in the meantime, and its entry must not be
  // cleared.
  if (GetInstance() == this) _instance = {};
  Prefs::Save();
  // `_isCompleted` is set only in Awake, so a story finished during this visit is not reported as
  // read. Its `_verseShowTime` was never set either.
  if (!_isCompleted) return;
  StoryAnalytics::LogReading(ACT_STORY_FINISHED_READ::NAME, LevelUtil::AnalyticsStoryName(_storyIndex),
                             _verseShowTime, quizDialogOpenTime);
}

void StoryDetailController::Describe(Fields& fields) {
  fields("storyDetailReturnBtn", storyDetailReturnBtn)("storyMenu", storyMenu);
  fields("storyChipContent", storyChipContent)("storyScrollView", storyScrollView);
  fields("sectionVerseContent", sectionVerseContent)("storyVerseContent", storyVerseContent);
  fields("storyBoardPanel", storyBoardPanel)("storyDetailTitle", storyDetailTitle);
  fields("storyQuizPanel", storyQuizPanel);
  fields("storyNameText", storyNameText)("maskImg", maskImg)("maskNormalColor", maskNormalColor);
  fields.Action("OnPlayClick", this, &StoryDetailController::OnPlayClick);
}
