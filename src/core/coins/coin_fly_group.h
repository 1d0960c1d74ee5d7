#pragma once

#include <vector>

#include "framework/pools/mono_pool.h"

/// One flying coin, or the trail behind them.
class CoinFly : public engine::Behaviour {
 public:
  /// Shows it after `delay` and moves it along a path in the world.
  void Fly(const std::vector<engine::Vec2>& path, float time, float delay, engine::Callback<> finish,
           bool autoReset);
  void Reset();
};

/// The coins of one reward, which fly one behind the other.
class CoinFlyGroup : public BaseFramework::MonoRecycleItem<CoinFlyGroup> {
 public:
  engine::Ref<CoinFly> coinFlyEff;
  std::vector<engine::Ref<CoinFly>> coinFlies;

  /// When the last coin lands, the group goes back to its pool and `finish` runs.
  void Play(const std::vector<engine::Vec2>& path, float time, float interval, engine::Callback<> finish);

  void Describe(engine::Fields& fields) override { fields("coinFlyEff", coinFlyEff)("coinFlies", coinFlies); }
};
