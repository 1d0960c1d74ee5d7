#pragma once

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace engine {
class RigGraphic;
}

/// A reward for extra words has been claimed.
struct ExtraEvent {};

/// The book that collects extra words. It keeps out of view until the first is ever found, lights up stage by
/// stage towards the next reward, and breathes when that is ready.
class ExtraButton : public engine::Behaviour {
 public:
  float moveTime = 0.5f;
  std::vector<std::string> extraAniNames;

  /// The stage: 5 for a full target.
  static int GetIndex();

  /// Records a new extra word and flies it in from a world position.
  void AddExtraWordAdd(std::string word, engine::Vec2 flyStartPosition);
  void UpdateProgress(bool playFly);
  void Show();
  void Hide();
  void PlayShake();
  void PlayAnimation(int index);
  void UpdateChristmasGraphic(int index);
  void PlayBreathe();
  void CheckPlayBreathe();

  void Describe(engine::Fields& fields) override;

 private:
  void Start() override;
  void OnClick();
  void ShowStage();
  void Fly();
  void PlayComplete(std::string_view animation);

  engine::Ref<engine::RigGraphic> _graphic;
  /// Decoration i shows from stage i on.
  std::vector<engine::Ref<engine::Object>> _christmasGraphics;
  engine::Ref<engine::Object> _content, _flyEffect, _flyTarget, _fullEffect;

  bool _showed = false;
  int _lastIndex = -1;
  engine::Vec2 _flyStart{0};
  engine::Tween _shake, _breathe, _flight;
};
