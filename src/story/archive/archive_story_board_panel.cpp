#include "story/archive/archive_story_board_panel.h"

#include "core/const/asset_bundle.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"
#include "story/archive/archive_detail_controller.h"
#include "story/archive/archive_story_scroll_view.h"
#include "story/picture/story_content_panel.h"
#include "story/quiz/story_quiz.h"
#include "story/story_analytics.h"
#include "story/story_bean.h"
#include "story/story_info.h"
#include "ui/audio/sound_manager.h"

using namespace engine;

namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kFrameGlowSeconds = 1.2f;

ArchiveDetailController& Reader() { return *ArchiveDetailController::GetInstance(); }

}  // namespace

void ArchiveStoryBoardPanel::Init(const StoryBean& storyBean, bool isComplete) {
  CreateStoryContentPanel(storyBean.index, isComplete);
  storyQuiz->Init(storyBean.index);
  replayBtn->onClick.Add(this, &ArchiveStoryBoardPanel::OnReplayBtnClick);
}

void ArchiveStoryBoardPanel::CreateStoryContentPanel(int storyIndex, bool isCompleted) {
  const int chips = isCompleted ? LevelUtil::GetSectionCountInStory(storyIndex)
                                : StoryInfo::instance().unlockSectionIndex();
  missingNote->SetActive(!CreatePicture(storyIndex, chips));
  tween::Fade(*fadeGroup, 1, kFadeSeconds);
}

void ArchiveStoryBoardPanel::UpdateQuiz(bool show) { storyQuiz->UpdateQuizPanel(show); }

void ArchiveStoryBoardPanel::OnFrameShown() {
  frameAni->SetActive(true);
  tween::Fade(frameAni->GetOrAddComponent<CanvasGroup>(), 0, kFrameGlowSeconds)
      .SetEase(Ease::InOutSine)
      .SetLoops(Tween::kForever, LoopType::Yoyo);
  SoundManager::instance().Play(Const::AssetBundle::Name::SOUND_STORY_IMG_FULL);
}

void ArchiveStoryBoardPanel::OnReplayBtnClick() {
  StoryAnalytics::LogStory(StoryAnalytics::kReader, "click_replay", StoryInfo::instance().currentStoryIndex);
  replayBtn->set_interactable(false);
  Reader().contentScrollView->ScrollToTop({this, &ArchiveStoryBoardPanel::Replay});
}

void ArchiveStoryBoardPanel::Replay() {
  const auto end = [this] {
    replayBtn->set_interactable(true);
    Reader().ShowQuiz();
  };
  Reader().HideQuiz();
  picture()->Replay(true, {this, end});
}

void ArchiveStoryBoardPanel::SetStoryAnimScale(int value) {
  if (picture()) picture()->SetAnimScale(value);
}

void ArchiveStoryBoardPanel::Describe(Fields& fields) {
  FramedPicture::Describe(fields);
  fields("storyQuiz", storyQuiz)("frameAni", frameAni)("fadeGroup", fadeGroup)("missingNote", missingNote);
}
