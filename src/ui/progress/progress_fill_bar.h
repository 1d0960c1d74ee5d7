#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace engine {
class Image;
}

/// Shows a fraction as the fill amount of its child "ProgressImg", under an optional "ProgressText".
class ProgressFillBar : public engine::Behaviour {
 public:
  bool canReduce = false;

  /// `onProgressComplete` is told whether the bar ended full.
  void UpdateProgress(float progress, float time, float delay = 0,
                      const std::optional<std::string>& text = {},
                      engine::Callback<bool> onProgressComplete = {});
  void Progress(float progress, float time, float delay = 0, engine::Callback<bool> onProgressComplete = {});
  void SetProgress(float progress, const std::optional<std::string>& text = {});
  void SetText(std::string_view str);

  void Describe(engine::Fields& fields) override { fields("canReduce", canReduce); }

 private:
  engine::Image& progressImg() const;
  bool Refuses(float progress) const;

  engine::Tween _tween;
};
