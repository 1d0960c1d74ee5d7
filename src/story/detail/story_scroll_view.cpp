/*
 * Follows the scrolling of the story's content, passes it on to listeners and logs when the player
 * has read on into the verses. It can also carry the content back to the top, with scrolling
 * disabled on the way.
 */
#include "story/detail/story_scroll_view.h"

#include "engine/tween/tweens.h"
#include "story/detail/story_board_panel.h"
#include "story/detail/story_detail_controller.h"
#include "story/story_analytics.h"

using namespace engine;

namespace {

constexpr float kTopTolerance = 2, kRestTolerance = 0.1f;
constexpr float kNearlyAtEnd = 0.05f;
constexpr float kToTopSeconds = 0.5f;

}  // namespace

void StoryScrollView::Start() {
  _storyBoardHight = StoryDetailController::instance().storyBoardPanel->object().size().y;
  scrollRect->onValueChanged.Add(this, &StoryScrollView::OnScrolled);
}

bool StoryScrollView::isContentTop() const { return scrolled() <= kTopTolerance; }

void StoryScrollView::ContentMoveToTop(Callback<> onComplete) {
  // Content already at rest gets its callback at once, without a tween.
  if (scrolled() <= kRestTolerance) return onComplete();
  const auto arrive = [this, onComplete] {
    EnableScroll();
    onComplete();
  };
  DisableScroll();
  // Speed left over from a fling would pull against the tween.
  scrollRect->velocity = Vec2(0);
  tween::AnchorPosY(*scrollRect->content, 0, kToTopSeconds).OnComplete({this, arrive});
}

void StoryScrollView::OnScrolled(Vec2 position) {
  const StoryDetailController& scene = StoryDetailController::instance();
  if (scene.commonStatus != CommonStatus::Enable) return;
  onScroll();

  const float belowBoard = object().size().y - _storyBoardHight - kTopTolerance;
  // In a view 1000 high with a board of 600, reading counts from a scroll of 398. Content too
  // short for that counts once its end is near.
  const bool hasRead = scrolled() > std::min(_storyBoardHight, belowBoard) || position.y < kNearlyAtEnd;
  if (!canSendLog || isContentTop() || !hasRead) return;
  canSendLog = false;
  StoryAnalytics::LogStory(StoryAnalytics::kScreen, "scroll_verse", scene.storyIndex());
}
