#include "story/chips/story_chip_collect_item.h"

#include "engine/fx/image_effect.h"
#include "engine/tween/tweens.h"
#include "framework/text/format.h"
#include "ui/progress/progress_bar.h"

using namespace engine;

void StoryChipCollectItem::Init(int storyIndex, int sectionIndex, const StoryProgress::Level& levelStructInfo,
                                ChipState state) {
  tween::KillAll(*this);
  const auto [done, count] = StoryProgress::LevelsOf(storyIndex, sectionIndex, state, levelStructInfo);
  const float share = static_cast<float>(done) / static_cast<float>(count);
  const bool isLocked = state == ChipState::Lock;
  SetDoor(isLocked ? doorLockY : std::lerp(doorUpY, doorDownY, share));
  SetEffectFactor(isLocked ? 1 : 0);
  progressDone->SetActive(state == ChipState::Collected);
  progressBar->object().SetActive(state == ChipState::Collecting);
  progressBar->object().set_localScale(1);
  progressBar->UpdateProgress(share, 0, BaseFramework::Format("{0}/{1}", done, count));
}

void StoryChipCollectItem::ShowUnLock(float duration, Callback<> onComplete) {
  Object& bar = progressBar->object();
  bar.SetActive(true);
  bar.set_localScale(0);
  Sequence(this)
      .Append(tween::AnchorPosY(*doorImgRT, doorUpY, duration).SetEase(Ease::InOutBack))
      .Join(tween::Value(this, GetEffectFactor(), 0, duration,
                         [this](float factor) { SetEffectFactor(factor); }))
      .Join(tween::Scale(bar, 1, duration))
      .OnComplete(std::move(onComplete));
}

void StoryChipCollectItem::ShowToBeCollected(float delay, float duration, Callback<> onComplete) {
  const auto arrive = [this, onComplete] {
    progressBar->object().SetActive(false);
    progressDone->SetActive(true);
    onComplete();
  };
  SetDoor(doorUpY);
  Sequence(this)
      .Insert(delay, tween::AnchorPosY(*doorImgRT, doorDownY, duration).SetEase(Ease::InOutBack))
      .OnComplete({this, arrive});
}

float StoryChipCollectItem::GetEffectFactor() const { return uiEffects.front()->grey; }

void StoryChipCollectItem::SetEffectFactor(float factor) {
  for (const Ref<ImageEffect>& effect : uiEffects) effect->grey = effect->colorFactor = factor;
}

void StoryChipCollectItem::Describe(Fields& fields) {
  fields("doorImgRT", doorImgRT)("doorLockY", doorLockY)("doorUpY", doorUpY)("doorDownY", doorDownY);
  fields("uiEffects", uiEffects)("progressBar", progressBar)("progressDone", progressDone);
}
