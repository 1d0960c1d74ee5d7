#pragma once

#include <string>
#include <string_view>

#include "core/records/stored.h"
#include "core/rewards/reward_cache.h"

/// A consumable aid: the free uses that the player owns, and a timed window in which buying one costs half.
/// `from` is an analytics reason; an empty one sends no event.
class AbsProps : public engine::Referable {
 public:
  const std::string KEY_COUNT, KEY_COSTHALVE_START, KEY_COSTHALVE_DURATION;
  const std::string KEY_CACHE_COUNT = KEY_COUNT + "_Cached";
  const std::string KEY_COSTHALVE_CACHE_DURATION = KEY_COSTHALVE_DURATION + "_Cached";
  /// The full price, in coins.
  const int COST;

  /// Free uses and minutes of half price that are earned and have not landed yet. Whatever is flown or
  /// claimed goes through these, by `Grant` or by `Add` and `Take`.
  RewardCache freeCache{KEY_CACHE_COUNT, {this, &AbsProps::AddFreeCount}};
  RewardCache costHalveCache{KEY_COSTHALVE_CACHE_DURATION,
                             {this, [this](int minutes, std::string_view) { AddCostHalveTime(minutes); }}};

  int freeCount() const { return _freeCount(); }
  virtual void set_freeCount(int count) { _freeCount = count; }
  void AddFreeCount(int count, std::string_view from = {});
  /// False when there is none.
  bool CostFreeCount(std::string_view from = {});

  bool IsCostHalve() { return GetCostHavleTime() > engine::TimeSpan(); }
  /// The time left in the window. Setting the clock back to before its start ends it.
  engine::TimeSpan GetCostHavleTime();
  /// Lengthens the running window, or starts one.
  void AddCostHalveTime(int minutes);
  /// What a use costs now.
  int price() { return IsCostHalve() ? COST / 2 : COST; }

  int freeCacheCount() const { return freeCache.amount(); }
  void CacheFreeCount(int count) { freeCache.Add(count); }
  void UncacheFreeCount(int count) { freeCache.Remove(count); }
  void AddFreeCountFromCache(int count) { freeCache.Take(count).Land(); }
  void CacheCostHalveTime(int minutes) { costHalveCache.Add(minutes); }
  void UncacheCostHalveTime(int minutes) { costHalveCache.Remove(minutes); }
  void FlushCache();

  virtual void Clear();

 protected:
  AbsProps(std::string countKey, std::string costHalveStartKey, std::string costHalveDurationKey, int cost);

 private:
  Stored<int> _freeCount{KEY_COUNT};
  Stored<engine::DateTime> _costHalveStart{KEY_COSTHALVE_START};
  Stored<int> _costHalveTime{KEY_COSTHALVE_DURATION};
};
