#include "story/archive/archive_story_scroll_view.h"

#include "engine/tween/tweens.h"
#include "story/archive/archive_story_board_panel.h"
#include "story/quiz/quiz_panel.h"
#include "story/quiz/story_quiz.h"
#include "story/story_bean.h"
#include "story/verses/verse_sheet.h"

using namespace engine;

namespace {

constexpr float kLongestScrollSeconds = 0.5f;

}  // namespace

void ArchiveStoryScrollView::Start() {
  scrollRect().onValueChanged.Add(this, [this](Vec2) {
    if (scrollRect().content->anchoredPosition().y >= verseScrollDistanceThreshold)
      _shouldVerseScrollEvent = false;
  });
}

void ArchiveStoryScrollView::Init(const StoryBean& storyBean, bool isComplete) {
  storyBoardPanel->Init(storyBean, isComplete);
}

void ArchiveStoryScrollView::UpdateQuiz(bool show) { storyBoardPanel->UpdateQuiz(show); }

void ArchiveStoryScrollView::ShowFrame(bool ani) {
  ani ? storyBoardPanel->DoShowFrame() : storyBoardPanel->ShowFrame();
}

void ArchiveStoryScrollView::ShowVerse(const StoryBean& storyBean) {
  verseSheet->object().SetActive(true);
  verseSheet->Show(storyBean.GetStoryVerses());
  set_scrollEnable(true);
}

void ArchiveStoryScrollView::ScrollToTop(Callback<> onComplete) {
  Object& page = *scrollRect().content;
  const float seconds = std::clamp(page.anchoredPosition().y / object().size().y, 0.f, kLongestScrollSeconds);
  const auto arrive = [this, onComplete] {
    set_scrollEnable(true);
    onComplete();
  };
  set_scrollEnable(false);
  scrollRect().velocity = Vec2(0);
  tween::AnchorPosY(page, 0, seconds).OnComplete({this, arrive});
}

void ArchiveStoryScrollView::AutoClickQuizBtn() {
  QuizPanel& quiz = *storyBoardPanel->storyQuiz->quizPanel;
  if (quiz.quizStatus() == QuizPanel::QuizStatus::Active) quiz.Onclick();
}

void ArchiveStoryScrollView::Describe(Fields& fields) {
  fields("storyBoardPanel", storyBoardPanel)("verseSheet", verseSheet);
  fields("verseScrollDistanceThreshold", verseScrollDistanceThreshold);
}
