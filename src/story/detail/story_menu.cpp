/*
 * Stages the scene's panels on and off as timed coroutines. Both directions share one handle, so a
 * new call stops the staging still under way. On the way in, the picture comes first, then the
 * chip panel, the chips and the bars; on the way out the chips go first. The canvases are on only
 * between the two.
 */
#include "story/detail/story_menu.h"

#include "core/coins/coin_panel.h"
#include "core/coins/coin_panel_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "story/chips/story_chip_content.h"
#include "story/detail/story_board_panel.h"
#include "story/detail/story_detail_controller.h"
#include "story/picture/story_content_panel.h"
#include "story/quiz/story_quiz.h"
#include "ui/messages/move_view.h"

using namespace engine;

namespace {

// Counted in beats: at 0.1 seconds a beat, the board fades in over 0.3 seconds and the picture
// over a full second.
constexpr int kFadeBeats = 10, kBoardFadeBeats = 3;

void FadeInPicture(Canvas& board, float beat) {
  CanvasGroup& group = board.object().GetOrAddComponent<CanvasGroup>();
  group.set_alpha(0);
  tween::Fade(group, 1, kBoardFadeBeats * beat);

  StoryDetailController& scene = StoryDetailController::instance();
  if (!scene.storyContentPanel) return;
  scene.storyContentPanel->FadeShow(0, kFadeBeats * beat,
                                    {&scene, [&scene] { scene.storyQuizPanel->UpdateQuizPanel(true); }});
}

}  // namespace

void StoryMenu::ShowMenu(float delay, float delayInterval, Callback<> finish) {
  // A routine that is stopped never reaches its `finish`, so the callback of an interrupted
  // staging is not called.
  _staging.Stop();
  _staging = StartRoutine(Show(delay, delayInterval, std::move(finish)));
}

void StoryMenu::HideMenu(float delay, float delayInterval, Callback<> finish) {
  _staging.Stop();
  _staging = StartRoutine(Hide(delay, delayInterval, std::move(finish)));
}

void StoryMenu::HideTopBar() {
  if (CoinPanel* coins = CoinPanelManager::instance().coinPanel()) coins->moveView->PlayOut();
  mapButtonView->PlayOut();
}

// With no delay and a beat of 0.1, the chip panel enters at 1.0 seconds, the chips at 1.1, and the
// bars at 1.3 together with `finish`.
Routine StoryMenu::Show(float delay, float beat, Callback<> finish) {
  co_await Seconds(delay);
  EnableCanvases(true);
  FadeInPicture(*scrollViewCanvas, beat);
  co_await Seconds(kFadeBeats * beat + delay);
  chipPanelView->PlayIn();
  co_await Seconds(beat + delay);
  chipContent->ShowChipItem();
  co_await Seconds(2 * beat + delay);
  if (CoinPanel* coins = CoinPanelManager::instance().coinPanel()) coins->Display();
  mapButtonView->PlayIn();
  playPanelView->PlayIn();
  finish();
}

// With the same beat, the chip panel leaves at 0.1 seconds and the bars at 0.3. `finish` follows
// at 0.6, which gives the bars time to slide out.
Routine StoryMenu::Hide(float delay, float beat, Callback<> finish) {
  co_await Seconds(delay);
  chipContent->HideChipItem();
  co_await Seconds(delay + beat);
  chipPanelView->PlayOut();
  co_await Seconds(2 * beat + delay);
  EnableCanvases(false);
  HideTopBar();
  playPanelView->PlayOut();
  co_await Seconds(3 * beat + delay);
  finish();
}

void StoryMenu::EnableCanvases(bool enabled) {
  // Start calls this as well, so the controller must have set its instance by then, which it does
  // in Awake.
  const StoryBoardPanel& board = *StoryDetailController::instance().storyBoardPanel;
  for (const auto& canvas : {scrollViewCanvas, board.bgPaperPointCanvas, board.quizCanvas}) {
    canvas->set_enabled(enabled);
  }
}

void StoryMenu::Describe(Fields& fields) {
  fields("scrollViewCanvas", scrollViewCanvas)("chipContent", chipContent);
  fields("mapButtonView", mapButtonView)("chipPanelView", chipPanelView)("playPanelView", playPanelView);
}
