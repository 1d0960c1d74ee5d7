/*
 * Keeps one stored total of what is unpaid and a map in memory of the parts in flight. The total
 * falls only on payment or removal, so a flight lost with the run is still owed at the next start.
 */
#include "core/rewards/reward_cache.h"

#include <algorithm>

PendingReward::PendingReward(RewardCache& cache, int id) : _cache(cache), _id(id) {}

void PendingReward::Land(std::string_view from) const {
  if (_cache) _cache->Land(_id, from);
}

void RewardCache::Add(int amount) {
  if (amount > 0) _unpaid += amount;
}

void RewardCache::Remove(int amount) {
  if (amount > 0) _unpaid -= std::min(amount, Waiting());
}

PendingReward RewardCache::Take(int amount, Flight flight) {
  const int taken = std::clamp(amount, 0, Waiting());
  // The amount stays in `_unpaid`: of 5 unpaid with 2 taken, 3 are waiting.
  _inFlight[++_lastId] = {taken, flight};
  return {*this, _lastId};
}

PendingReward RewardCache::Grant(int amount, Flight flight) {
  Add(amount);
  return Take(amount, flight);
}

void RewardCache::Flush() {
  // Dropping these flights first returns their amounts to `Waiting`, so the next line pays them.
  std::erase_if(_inFlight, [](const auto& entry) { return entry.second.flight == Flight::EndsWithScene; });
  PayOut(Waiting(), {});
}

int RewardCache::Waiting() const {
  int waiting = _unpaid();
  for (const auto& [id, reward] : _inFlight) waiting -= reward.amount;
  return waiting;
}

void RewardCache::Land(int id, std::string_view from) {
  // Extracting the entry makes a second landing, or one after a flush, find nothing and pay
  // nothing.
  if (const auto landed = _inFlight.extract(id)) PayOut(landed.mapped().amount, from);
}

void RewardCache::PayOut(int amount, std::string_view from) {
  if (amount <= 0) return;
  _unpaid -= amount;
  _pay(amount, from);
}
