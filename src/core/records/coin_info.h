#pragma once

#include <string_view>

#include "core/const/prefs_key.h"
#include "core/const/value.h"
#include "core/records/stored.h"
#include "core/rewards/reward_cache.h"
#include "framework/singleton.h"

/// The player's coins. Rewards reach it through `CoinPanelManager`. `from` is an analytics reason.
class CoinInfo : public BaseFramework::Singleton<CoinInfo> {
 public:
  Stored<int> coin{Const::PrefsKey::PLAYER_COINS, Const::Value::DEFAULT_COIN};
  /// All the money that the player has paid, in US dollars.
  Stored<float> userPay{Const::PrefsKey::USER_PAY};
  /// Coins that are earned and have not landed yet.
  RewardCache cache{Const::PrefsKey::PLAYER_CACHED_COINS, {this, &CoinInfo::GainCoins}};

  /// False, and nothing changes, when the balance is too small.
  bool CostCoins(int value, std::string_view from);
  void GainCoins(int value, std::string_view from);

  int cachedCoin() const { return cache.amount(); }
  void CacheCoin(int value) { cache.Add(value); }
  void UncacheCoin(int value) { cache.Remove(value); }
  void FlushCache() { cache.Flush(); }

 private:
  void OnSingletonInit() override { FlushCache(); }
};
