#include "story/chips/carousel_placement.h"

#include <numeric>

#include "story/chips/story_chip_content.h"
#include "story/chips/story_chip_item.h"
#include "story/detail/story_detail_controller.h"

namespace QRN2::StoryDetail {

void StoryChipLine::Layout() {
  thisRT->set_placement(followRT->placement());
  const StoryChipItem* first = StoryDetailController::instance().storyChipContent->firstItem();
  const bool firstStays = first && first->state() != ChipState::Collected;
  lineRT->SetOffsets({firstStays ? lineLeftM : lineLeftS, lineRT->offsetMin().y}, lineRT->offsetMax());
}

void StoryChipLine::Describe(engine::Fields& fields) {
  fields("followRT", followRT)("thisRT", thisRT)("lineRT", lineRT)("lineLeftM", lineLeftM)("lineLeftS",
                                                                                           lineLeftS);
}

void StoryChipContentPosFix::Start() {
  const float y = std::midpoint(storyBoardBottom->position().y, playBtnTop->position().y);
  object().set_position({object().position().x, y});
}

void StoryChipContentPosFix::Describe(engine::Fields& fields) {
  fields("storyBoardBottom", storyBoardBottom)("playBtnTop", playBtnTop);
}

}  // namespace QRN2::StoryDetail
