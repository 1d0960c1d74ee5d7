#pragma once

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace engine {
class Text;
}

/// Makes the text on its object blink softly, to ask for a tap.
class TapTextAnimation : public engine::Behaviour {
 public:
  void Describe(engine::Fields& fields) override { fields("endValue", _endValue)("duration", _duration); }

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  engine::Ref<engine::Text> _text;
  engine::Color _originColor;
  engine::Tween _tween;
  float _endValue = 0.3f;
  float _duration = 1;
};

/// Fills the text on its object with one of the loading tips, chosen at random.
class TipsText : public engine::Behaviour {
 private:
  void Start() override;
};
