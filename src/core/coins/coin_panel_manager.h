#pragma once

#include <string>

#include "engine/base/math.h"
#include "framework/mono_singleton.h"

class CoinFlyGroup;
class CoinPanel;

/// Owns the coin bar, and pays rewards by flying coins into it from a world position. The balance rises and
/// `finish` runs when they land, or at once while there is no bar. A reward is credited exactly once, even if
/// the scene changes or the game ends first. `from` is the analytics reason.
class CoinPanelManager : public BaseFramework::MonoSingleton<CoinPanelManager> {
 public:
  engine::Ref<CoinFlyGroup> flyGroupTemplate;

  /// Builds the bar, once, and says whether there is one.
  void Init(engine::Callback<bool> OnComplete);
  /// Null until then.
  CoinPanel* coinPanel() const;

  void AddCoin(int reward, engine::Vec2 startPosition, std::string from, engine::Callback<> finish = {}) {
    AddCoinSafe(reward, startPosition, std::move(from), std::move(finish));
  }
  void AddCoinSafe(int reward, engine::Vec2 startPosition, std::string from, engine::Callback<> finish = {});
  /// For coins that a dialog put aside earlier with `CoinInfo::CacheCoin`.
  void AddCoinFromCache(int flushNum, engine::Vec2 startPosition, std::string from,
                        engine::Callback<> finish = {});

  void Describe(engine::Fields& fields) override;

 private:
  engine::Ref<CoinPanel> _coinPanel;
};
