#pragma once

#include <optional>
#include <string>

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// Base of the bars that show a fraction as the width of their child "ProgressImg", under an optional
/// "ProgressText".
class WidthBar : public engine::Behaviour {
 public:
  /// Otherwise an update that would move the bar backwards is refused.
  bool canReduce = false;
  int contentMinWidth = 0;
  /// How much narrower than the bar the image is when full.
  int dtWidth = 0;

  /// Finds the children and measures the bar.
  virtual void Init();
  float GetCurrentWidth() const;
  virtual void SetCurrentWidth(float width);

  void Describe(engine::Fields& fields) override;

 protected:
  /// Runs `step` at once if the bar is measured, otherwise next frame, when its layout has settled.
  void AfterInit(engine::Callback<> step);
  bool Refuses(float width) const { return !canReduce && width < GetCurrentWidth(); }
  engine::Tween AnimateTo(float width, float time);

  engine::Ref<engine::Text> _progressText;
  engine::Ref<engine::Image> _progressImg;
  float _maxWidth = -1;
  engine::Tween _tween;

 private:
  bool _initFinished = false;
};
