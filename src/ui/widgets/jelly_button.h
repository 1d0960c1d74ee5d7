#pragma once

#include "engine/input/event_system.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace BaseFramework::UI {

/// Swells under a finger and wobbles back when it is let go.
class JellyButton : public engine::Behaviour, public engine::PointerHandler {
 public:
  float pointDownScale = 1.1f, pointDownScaleTime = 0.13f;
  /// The first swing takes `time`, and each later one `decreaseTime` less.
  float time = 0.1f, decreaseTime = 0.01f;
  float shrink = 0.8f, increaseShrink = 0.1f;
  float expand = 1.05f, decreaseExpand = 0.03f;
  /// Raised at the press, and when the wobble has ended.
  engine::Signal<> onPointDownEvent, onPointUpEvent;

  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;
  void Describe(engine::Fields& fields) override;

 private:
  void Awake() override { _originScale = object().localScale(); }

  engine::Vec2 _originScale{1};
  engine::Tween _swell;
};

}  // namespace BaseFramework::UI
