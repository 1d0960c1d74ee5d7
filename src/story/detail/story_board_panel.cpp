/*
 * Adds a heading, a glow, a reading hint and a replay button to the framed picture. The frame can
 * appear at once or in motion, and both ways clear the glow and end with the heading inactive. The
 * hint starts once the frame is shown and goes when the player scrolls. A replay first brings the
 * content to the top, then plays the picture while the quiz panel is switched off.
 */
#include "story/detail/story_board_panel.h"

#include "engine/input/input.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"
#include "story/detail/story_detail_controller.h"
#include "story/detail/story_scroll_view.h"
#include "story/picture/story_content_panel.h"
#include "story/quiz/story_quiz.h"
#include "story/story_analytics.h"

using namespace engine;

namespace {

constexpr float kHeadingFoldSeconds = 0.5f;
constexpr float kHintBob = 12, kHintBobSeconds = 0.6f;

}  // namespace

void StoryBoardPanel::Start() {
  replayBtn->onClick.Add(this, &StoryBoardPanel::OnReplayBtnClick);
  StoryDetailController::instance().storyScrollView->onScroll.Add(this, &StoryBoardPanel::HideFrameAniGo);
}

void StoryBoardPanel::ShowFrame() {
  HideOutlineEffect();
  heading->SetActive(false);
  FramedPicture::ShowFrame();
}

void StoryBoardPanel::DoShowFrame() {
  HideOutlineEffect();
  // The fade takes half the folding time: the heading is invisible after 0.25 seconds, while its
  // height goes on shrinking to zero until 0.5.
  tween::Fade(heading->GetOrAddComponent<CanvasGroup>(), 0, kHeadingFoldSeconds / 2);
  tween::SizeDelta(*heading, {heading->sizeDelta().x, 0}, kHeadingFoldSeconds)
      .OnComplete({this, [this] { heading->SetActive(false); }});
  FramedPicture::DoShowFrame();
}

void StoryBoardPanel::OnFrameShown() {
  // The hint invites the player to scroll down, so it is left out if the content has already
  // moved.
  if (!StoryDetailController::instance().storyScrollView->isContentTop()) return;
  frameAniGo->SetActive(true);
  tween::AnchorPosY(*frameAniGo, frameAniGo->anchoredPosition().y - kHintBob, kHintBobSeconds)
      .SetEase(Ease::InOutSine)
      .SetLoops(Tween::kForever, LoopType::Yoyo);
}

void StoryBoardPanel::HideFrameAniGo() {
  // Content moved by code can raise the scroll event too, so only a touch or a turn of the wheel
  // takes the hint away.
  if (Input::isTouching() || Input::wheel() != 0) frameAniGo->SetActive(false);
}

void StoryBoardPanel::OnReplayBtnClick() {
  StoryDetailController& scene = StoryDetailController::instance();
  StoryAnalytics::LogStory(StoryAnalytics::kScreen, "click_replay", scene.storyIndex());
  // Stays locked through the scroll to the top and the whole replay, so that a second tap cannot
  // start another one. The `end` callback in Replay unlocks it.
  replayBtn->set_interactable(false);
  scene.storyScrollView->ContentMoveToTop({this, &StoryBoardPanel::Replay});
}

void StoryBoardPanel::Replay() {
  const auto end = [this] {
    replayBtn->set_interactable(true);
    StoryDetailController::instance().storyQuizPanel->UpdateQuizPanel(true);
  };
  StoryDetailController::instance().storyQuizPanel->UpdateQuizPanel(false);
  picture()->Replay(true, {this, end});
}

void StoryBoardPanel::Describe(Fields& fields) {
  FramedPicture::Describe(fields);
  fields("outlineEffect", outlineEffect)("frameAniGo", frameAniGo)("heading", heading);
  fields("bgPaperPointCanvas", bgPaperPointCanvas)("quizCanvas", quizCanvas);
}
