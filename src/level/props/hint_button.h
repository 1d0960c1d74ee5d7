#pragma once

#include "level/props/props_button.h"

namespace engine {
class Image;
class ParticleSystem;
}  // namespace engine

/// The hint's button. During a period of free hints it also counts down to the next and glows when one waits.
class HintButton : public PropsButton {
 public:
  AbsProps& props() const override;
  void Describe(engine::Fields& fields) override;

 private:
  void Start() override;
  void Update() override;
  std::string TimerText() const override;
  void Init();

  engine::Ref<engine::Object> _buffedFreeSign, _animatorEffect;
  engine::Ref<engine::Image> _countDownMask;
  engine::Ref<engine::ParticleSystem> _pfxReady, _pfxEase;
  bool _isShowBuffed = false;
};
