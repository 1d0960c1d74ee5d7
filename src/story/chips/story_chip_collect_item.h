#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "story/story_progress.h"

namespace engine {
class ImageEffect;
}

class ProgressBar;

/// The door over a chip, which sinks as the section's levels are passed, and the bar that counts them.
class StoryChipCollectItem : public engine::Behaviour {
 public:
  engine::Ref<engine::Object> doorImgRT;
  /// Where the door stands: locked, with no level passed, and with all.
  float doorLockY = 0, doorUpY = 0, doorDownY = 0;
  /// What turns grey while the chip is locked.
  std::vector<engine::Ref<engine::ImageEffect>> uiEffects;
  engine::Ref<ProgressBar> progressBar;
  engine::Ref<engine::Object> progressDone;

  void Init(int storyIndex, int sectionIndex, const StoryProgress::Level& levelStructInfo, ChipState state);
  void ShowUnLock(float duration, engine::Callback<> onComplete);
  /// Runs the door from its top to its bottom.
  void ShowToBeCollected(float delay, float duration, engine::Callback<> onComplete = {});

  float GetEffectFactor() const;
  void SetEffectFactor(float factor);

  void Describe(engine::Fields& fields) override;

 private:
  void SetDoor(float y) { doorImgRT->set_anchoredPosition({0, y}); }
};
