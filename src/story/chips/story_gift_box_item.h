#pragma once

#include "engine/tween/tween.h"
#include "story/chips/abs_story_chip_item.h"

/// The gift at the end of the carousel, which stands for the story's reward.
class StoryGiftBoxItem : public AbsStoryChipItem {
 public:
  /// Is given the gift's world position when its movement ends.
  using Action = engine::Callback<engine::Vec2>;

  engine::Ref<engine::Object> giftImgRt;

  void DoScale(Action action);
  void DoShake(Action action);
  void HideBox() { giftImgRt->SetActive(false); }
  void OnClick();

  void Describe(engine::Fields& fields) override;

 private:
  void After(engine::Tween movement, Action action);
};
