#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "engine/tween/tween.h"

class LineController;

/// A hand that traces a path, drawing a line behind it, to show the player a gesture.
class GuidePathMove : public engine::Referable {
 public:
  /// Runs each time the guide is stopped.
  engine::Callback<> onStopCall;

  GuidePathMove(engine::Object& handTransform, LineController& lineController);

  /// The hand takes `delay` to reach the first of the world points unseen, and `duration` from each to the
  /// next. With `Tween::kForever` loops it goes on until it is stopped.
  void StartShowGuide(const std::vector<engine::Vec2>& path, float delay, float duration, int loops,
                      engine::Callback<> onFinish = {});
  /// The same, unless it is guiding already.
  void StartGuide(const std::vector<engine::Vec2>& path, float delay, float duration, int loops,
                  engine::Callback<> onFinish = {});
  bool IsGuiding() const { return _tween.IsPlaying(); }
  void StopGuide(bool clearLine = true);

 private:
  engine::Ref<engine::Object> _hand;
  engine::Ref<LineController> _line;
  engine::Tween _tween;
};
