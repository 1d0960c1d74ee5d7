#pragma once

#include <string_view>

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

class ProgressCutterImage;

/// A bar whose child "ProgressImg" is cut at a slant. Its optional "ProgressText" counts the percentage.
class ProgressCutterBar : public engine::Behaviour {
 public:
  bool canReduce = false;
  /// Starts every animation from 0.
  bool resetProgress = false;
  float startProgress = 0;

  /// `onProgressComplete` is called only if the bar ends full.
  void UpdateProgress(float progress, float time, std::string_view text,
                      engine::Callback<> onProgressComplete = {});
  void UpdateProgress(float progress, float time, std::same_as<bool> auto /*autoText*/,
                      engine::Callback<> onProgressComplete = {}) {
    StartRoutine(Progress(progress, time, std::move(onProgressComplete)));
  }

  void Describe(engine::Fields& fields) override;

 private:
  void Awake() override;
  void SetText(std::string_view text);
  engine::Routine Progress(float progress, float time, engine::Callback<> onProgressComplete);

  engine::Ref<ProgressCutterImage> _progressImg;
  engine::Tween _tween;
};
