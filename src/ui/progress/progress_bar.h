#pragma once

#include <string_view>

#include "ui/progress/width_bar.h"

namespace engine {
class ParticleSystem;
}

/// The common bar. While it moves, the particles of its optional child "ProgressEffect" play at its tip.
class ProgressBar : public WidthBar {
 public:
  engine::Vec2 effectOffset{0};

  /// `onProgressComplete` is called only if the bar ends full.
  void UpdateProgress(float progress, float time, std::string_view text = {},
                      engine::Callback<> onProgressComplete = {});
  /// An empty text changes nothing.
  void SetText(std::string_view text);
  /// Moves at once, even a bar whose layout has not settled.
  void Progress(float progress, float time, engine::Callback<> onProgressComplete = {});

  void Init() override;
  void SetCurrentWidth(float width) override;
  void Describe(engine::Fields& fields) override;

 private:
  engine::Ref<engine::ParticleSystem> _progressEffect;
};
