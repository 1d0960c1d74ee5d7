/*
 * Animates the gift image and, as each movement ends, hands the image's world position to the
 * caller's callback. Both movements go through one helper, which reads the position at the end and
 * not at the start. A tap is logged and then has the chip carousel snap to the gift.
 */
#include "story/chips/story_gift_box_item.h"

#include "engine/tween/tweens.h"
#include "story/chips/story_chip_content.h"
#include "story/detail/story_detail_controller.h"
#include "story/story_analytics.h"

using namespace engine;

namespace {

constexpr float kPulseScale = 1.2f, kPulseSeconds = 0.3f;
constexpr float kGiftShakeSeconds = 1, kShakeDegrees = 20;

}  // namespace

void StoryGiftBoxItem::DoScale(Action action) {
  // Two yoyo loops are one way out and one way back, so the gift ends at the scale it started
  // from.
  After(tween::Scale(*giftImgRt, kPulseScale, kPulseSeconds).SetLoops(2, LoopType::Yoyo), std::move(action));
}

void StoryGiftBoxItem::DoShake(Action action) {
  After(tween::ShakeRotation(*giftImgRt, kGiftShakeSeconds, kShakeDegrees).SetEase(Ease::Linear),
        std::move(action));
}

void StoryGiftBoxItem::After(Tween movement, Action action) {
  movement.OnComplete({this, [this, action] { action(giftImgRt->position()); }});
}

void StoryGiftBoxItem::OnClick() {
  StoryDetailController& scene = StoryDetailController::instance();
  StoryAnalytics::LogStory(StoryAnalytics::kScreen, "click_gift", scene.storyIndex());
  scene.storyChipContent->SnapToGiftBox();
}

void StoryGiftBoxItem::Describe(Fields& fields) {
  AbsStoryChipItem::Describe(fields);
  fields("giftImgRt", giftImgRt).Action("OnClick", this, &StoryGiftBoxItem::OnClick);
}
