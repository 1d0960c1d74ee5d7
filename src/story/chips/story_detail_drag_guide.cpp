/*
 * Plays the hint that draws a copy of the first chip along a path from its slot to the picture.
 * StartGuide works out the path from where both are at that moment and hands it to a
 * GuidePathMove, which is kept for later runs; StopGuide hides the hint and ends the movement.
 */
#include "story/chips/story_detail_drag_guide.h"

#include <numeric>

#include "core/const/screens.h"
#include "engine/ui/image.h"
#include "framework/extensions/object_extension.h"
#include "level/wheel/line_controller.h"
#include "story/chips/story_chip_content.h"
#include "story/chips/story_chip_img.h"
#include "story/chips/story_chip_item.h"
#include "story/detail/story_board_panel.h"
#include "story/detail/story_detail_controller.h"
#include "story/detail/story_scroll_view.h"

using namespace engine;

namespace {

constexpr float kDelay = 1, kLegSeconds = 1;
/// How far across towards the picture the hand is when half way up.
constexpr float kLean = 0.6f;

}  // namespace

void StoryDetailDragGuide::StartGuide(int loops, Callback<> onFinish) {
  const StoryDetailController& scene = StoryDetailController::instance();
  const StoryChipItem* first = scene.storyChipContent->firstItem();
  // With no first chip in view nothing is shown, and onFinish is not called.
  if (!first) return;
  object().SetActive(true);
  chipImg->set_sprite(first->chipImg->image->sprite());
  BaseFramework::ComponentExtension::ChangeCanvasSorting(Ref<Object>(scene.storyScrollView->object()),
                                                         Const::Canvas::Layer::GUIDE, 1);

  const Vec2 chip = first->chipImg->object().position();
  // In story 0 the path starts at x 0, whatever the chip's own x is.
  const Vec2 start(scene.storyIndex() == 0 ? 0 : chip.x, chip.y);
  const Vec2 end = scene.storyBoardPanel->content->position();
  // From (0, -4) to (2, 4) the middle is (1.2, 0), so the path bends towards the picture's side.
  const Vec2 middle(std::lerp(start.x, end.x, kLean), std::midpoint(start.y, end.y));
  if (!_guidePathMove) _guidePathMove = std::make_unique<GuidePathMove>(chipImg->object(), *_lineController);
  _guidePathMove->StartGuide({start, middle, end}, kDelay, kLegSeconds, loops, std::move(onFinish));
}

void StoryDetailDragGuide::StopGuide() {
  object().SetActive(false);
  // Null until the first StartGuide that found a chip.
  if (_guidePathMove) _guidePathMove->StopGuide();
}

void StoryDetailDragGuide::Describe(Fields& fields) { fields("chipImg", chipImg)("line", _lineController); }
