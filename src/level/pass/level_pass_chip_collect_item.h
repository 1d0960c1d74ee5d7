#pragma once

#include "core/levels/level_util.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Image;
class ImageEffect;
}  // namespace engine
class ProgressBar;

/// The chip that the section earns, behind a door that sinks a little further with every level.
class LevelPassChipCollectItem : public engine::Behaviour {
 public:
  /// The door's height before the section's first level and after its last.
  float doorUpY = 25, doorDownY = -285;

  /// Shows how things stood before that level.
  void Init(const LevelUtil::LevelStructInfo& level);
  /// Counts the level in. `duration` is that of the door's slide.
  void PlayProgress(float duration) { StartRoutine(Progress(duration)); }

  void Describe(engine::Fields& fields) override;

 private:
  engine::Routine Progress(float duration);
  void Glow(float seconds);
  /// Returns the height of the door that goes with the count.
  float ShowCount(int levels, float seconds);

  engine::Ref<engine::Image> _chipImage;
  engine::Ref<engine::Object> _door, _glow, _celebration;
  engine::Ref<engine::ImageEffect> _glowEffect;
  engine::Ref<ProgressBar> _progressBar;
  LevelUtil::LevelStructInfo _level{};
};
