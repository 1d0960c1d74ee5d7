/*
 * Runs the reader for one finished story, from choosing the story to logging how long it was read.
 * Enter stores the index and changes the scene while the story loads; Ready, called when the
 * transition ends, looks the story up and fills the title, frame, quiz and verses. Arrows and
 * swipes both lead to ToLeft or ToRight, and through Page back to Enter with the neighbouring
 * index. Leaving by any of these ways passes BeginLeaving, so only the first one counts.
 */
#include "story/archive/archive_detail_controller.h"

#include "core/const/asset_bundle.h"
#include "core/const/screens.h"
#include "core/records/player_data.h"
#include "core/status_manager.h"
#include "engine/ui/selectable.h"
#include "story/archive/archive_story_scroll_view.h"
#include "story/archive/story_archive_list_panel.h"
#include "story/story_analytics.h"
#include "story/story_manager.h"
#include "story/verses/level_story_title_panel.h"
#include "ui/audio/music_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/messages/message_manager.h"
#include "ui/transition/scene_transition_manager.h"
#include "ui/widgets/input_scroll_help.h"

using namespace Const::Analytics;
using namespace engine;

namespace {

constexpr float kArrowLockSeconds = 1;
constexpr std::string_view kAtFirst = "This story is the first completed story.";
constexpr std::string_view kAtLast = "This story is the last completed story.";

// Indexes start at 0, so with 5 stories the last has index 4.
bool IsLast(const StoryBean& story) { return story.index >= StoryArchiveListPanel::CountStories() - 1; }

}  // namespace

void ArchiveDetailController::Enter(int storyIndex, std::string_view pageTurn) {
  // The index is how the next scene learns its story, since Ready reads it from the player's data.
  PlayerData::storyInfo().currentStoryIndex = storyIndex;
  SceneTransitionManager::instance().set_paperAniName(pageTurn);
  SceneTransitionManager::ChangeScene(Const::Scene::ARCHIVEDETAIL, SceneTransitionManager::kUsualMinSeconds,
                                      StoryManager::instance().LoadStoryByIndex(storyIndex));
}

void ArchiveDetailController::Awake() {
  ArchiveScreen::Awake();
  MusicManager::instance().Play(Const::AssetBundle::Name::MUSIC_STORY_FULL);
  EnableArrows(false);
  // Keeps the arrows dead for the first second of the scene. Ready locks them again while it fills
  // the page, and ShowVerse unlocks them at its end.
  Invoke(kArrowLockSeconds, {this, [this] { EnableArrows(true); }});
}

void ArchiveDetailController::EnableArrows(bool enable) {
  for (const Ref<Object>& arrow : {leftBtnGo, rightBtnGo})
    arrow->GetComponent<Button>()->set_interactable(enable);
}

void ArchiveDetailController::Ready() {
  ArchiveScreen::Ready();
  EnableArrows(false);
  StoryInfo& progress = PlayerData::storyInfo();
  // An index of -1 means that no story was chosen, and the newest unlocked one is taken and
  // stored.
  if (progress.currentStoryIndex == -1) progress.currentStoryIndex = progress.unlockStoryIndex();
  _storyBean = StoryManager::instance().GetStory(progress.currentStoryIndex);
  AnalyticsUtil::LogEvent(StoryAnalytics::kReader, COMMON::SHOW_FROM,
                          StatusManager::instance().archiveDetailShowFrom);
  // Without a story nothing below can be filled, and no swipe action is set, so ToLeft and ToRight
  // are not reached by a swipe with a null story.
  if (!_storyBean) return;

  Log(COMMON::SHOW);
  InputScrollHelp::GetInstance()->SetLeftAndRightAction(
      {this, [this] { OnSwipe(&ArchiveDetailController::ToLeft); }},
      {this, [this] { OnSwipe(&ArchiveDetailController::ToRight); }});
  // The first story has no left arrow and the last no right one, so a single story shows neither.
  leftBtnGo->SetActive(_storyBean->index > 0);
  rightBtnGo->SetActive(!IsLast(*_storyBean));
  contentScrollView->Init(*_storyBean, /*isComplete=*/true);
  levelStoryTitlePanel->object().SetActive(true);
  levelStoryTitlePanel->Init(*_storyBean, /*isLevelPass=*/false, 0, 1);
  ShowFrame();
  ShowQuiz();
  ShowVerse();
}

void ArchiveDetailController::ShowFrame() { contentScrollView->ShowFrame(/*ani=*/false); }

void ArchiveDetailController::ShowQuiz() {
  contentScrollView->UpdateQuiz(true);
  InputScrollHelp::GetInstance()->set_UseInput(true);
  // A reference, so that the reset below clears the shared flag itself; otherwise the quiz would
  // be tapped again on the next page.
  bool& isTapPending = StatusManager::instance().isAutoClickQuziBtn;
  if (isTapPending) contentScrollView->AutoClickQuizBtn();
  isTapPending = false;
}

void ArchiveDetailController::HideQuiz() { contentScrollView->UpdateQuiz(false); }

void ArchiveDetailController::ShowVerse() {
  // Reading is timed from here, and OnDestroy hands this start to the analytics.
  _verseShowTime = Time::time();
  contentScrollView->ShowVerse(*_storyBean);
  EnableArrows(true);
}

// A finger that scrolls the verses a little aslant, or moves over a dialog, does not mean to turn the page.
void ArchiveDetailController::OnSwipe(void (ArchiveDetailController::*page)()) {
  if (!contentScrollView->isDragging() && !DialogManager::instance().IsDialogShowing()) (this->*page)();
}

void ArchiveDetailController::ToLeft() {
  // The arrow is hidden at this end, but a swipe still arrives here and gets a message instead of
  // a page.
  if (_storyBean->index == 0) return MessageManager::instance().ShowCenterMessage(kAtFirst);
  Page(-1, "click_btn_left", SceneTransitionManager::kPageBack);
}

void ArchiveDetailController::ToRight() {
  if (IsLast(*_storyBean)) return MessageManager::instance().ShowCenterMessage(kAtLast);
  Page(1, "click_btn_right", SceneTransitionManager::kPageForward);
}

void ArchiveDetailController::Page(int step, std::string_view action, std::string_view pageTurn) {
  // Taken before anything changes, so a second swipe or tap during the transition neither logs nor
  // skips a story.
  if (!BeginLeaving()) return;
  leftBtnGo->SetActive(false);
  rightBtnGo->SetActive(false);
  Log(action);
  // The reader's next Ready logs this as the place it was opened from, so it is set before the
  // scene changes.
  StatusManager::instance().archiveDetailShowFrom = "story_finished";
  // From story 3, a step of -1 opens 2 and a step of 1 opens 4. The callers have already ruled out
  // both ends.
  Enter(_storyBean->index + step, pageTurn);
}

void ArchiveDetailController::OnBack(Callback<> onFinish) {
  Log(COMMON::CLICK_BTN_BACK);
  // Paging does not come through here, so this flag is reset only on the way back to the list.
  StatusManager::instance().isNeedQuizEffect = false;
  ArchiveScreen::OnBack(std::move(onFinish));
}

void ArchiveDetailController::GoBack(bool /*byKey*/) {
  // The transition's page animation is chosen before the change of scene that plays it.
  SceneTransitionManager::instance().set_paperAniName(SceneTransitionManager::kPageBack);
  SceneTransitionManager::ChangeScene(Const::Scene::STORYARCHIVE);
}

void ArchiveDetailController::Log(std::string_view action) const {
  // Back can be pressed when no story was found, and then there is no index to log.
  if (_storyBean) StoryAnalytics::LogStory(StoryAnalytics::kReader, action, _storyBean->index);
}

void ArchiveDetailController::OnDestroy() {
  // The story is also null if the scene ends before Ready, when no reading has begun. Each page is
  // its own scene, so each logs its own reading time.
  if (!_storyBean) return;
  StoryAnalytics::LogReading(ACT_STORY_FINISHED_READ::NAME, LevelUtil::AnalyticsStoryName(_storyBean->index),
                             _verseShowTime, quizDialogOpenTime);
}

void ArchiveDetailController::Describe(Fields& fields) {
  ArchiveScreen::Describe(fields);
  fields("contentScrollView", contentScrollView)("levelStoryTitlePanel", levelStoryTitlePanel);
  fields("leftBtnGo", leftBtnGo)("rightBtnGo", rightBtnGo);
  fields.Action("ToLeft", this, &ArchiveDetailController::ToLeft)
      .Action("ToRight", this, &ArchiveDetailController::ToRight);
}
