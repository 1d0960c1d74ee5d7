#pragma once

#include "engine/fx/particle_system.h"
#include "engine/text/text.h"
#include "framework/pools/pool_helper.h"
#include "ui/widgets/fly.h"

// The pooled things that a cell of the board holds, or that fly into it.

/// The tile of a revealed letter.
class FillBlock : public BaseFramework::MonoRecycleItem<FillBlock> {
 public:
  char letter() const { return _letter; }
  void Letter(char letter);
  void PlayScaleAnimation();
  void Sparkle() { _sparks->Play(); }

  void OnRecycle() override;
  void Describe(engine::Fields& fields) override { fields("text", _text)("sparks", _sparks); }

 private:
  char _letter = 0;
  engine::Ref<engine::Text> _text;
  engine::Ref<engine::ParticleSystem> _sparks;
};

/// The mark in a hidden cell of a bonus word.
class LetterCross : public BaseFramework::MonoRecycleItem<LetterCross> {
 public:
  void Effect() {}
};

/// The spark that carries a hinted letter, and the one that carries each of a stick's.
class HintEffect : public BaseFramework::MonoRecycleItem<HintEffect>, public IFlyEffect<HintEffect> {};
class StickEffect : public BaseFramework::MonoRecycleItem<StickEffect>, public IFlyEffect<StickEffect> {};

/// A spark's way to a cell: from a world position, taking `time` after `delay`.
struct PropFlight {
  engine::Vec2 start;
  float time;
  float delay = 0;
};
