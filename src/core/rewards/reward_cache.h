#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/records/stored.h"
#include "engine/base/callback.h"

class RewardCache;

/// A reward on its way to its counter. Copies stand for the same reward.
class PendingReward {
 public:
  PendingReward() = default;

  /// Pays it, with `from` as the analytics reason, unless it has been paid already.
  void Land(std::string_view from = {}) const;

 private:
  friend class RewardCache;

  PendingReward(RewardCache& cache, int id);

  engine::Ref<RewardCache> _cache;
  int _id = 0;
};

/// Pays every reward exactly once, however its animation ends. A reward is stored here in the frame in which
/// it is earned, and leaves in the frame in which its counter rises: when it lands, else at the next scene
/// load, else at the next start. Coins, free uses of props and minutes of half price each have one.
///
///     const PendingReward hints = hint.freeCache.Grant(2);
///     flight.OnComplete({this, [hints] { hints.Land("iap_hint"); }});
///
/// A dialog that shows a prize before it is claimed calls `Add` on opening and `Take` on the claim.
class RewardCache : public engine::Referable {
 public:
  /// Raises the counter by an amount. The reason is empty for what is paid by a flush.
  using Pay = engine::Callback<int, std::string_view>;

  /// Whether a flight goes on through a scene change, so that a flush leaves it to land.
  enum class Flight { EndsWithScene, OutlivesScene };

  RewardCache(std::string key, Pay pay) : _unpaid(std::move(key)), _pay(std::move(pay)) {}

  /// All that is earned and unpaid, in flight or not.
  int amount() const { return _unpaid(); }

  /// Each ignores an amount that is not positive. `Remove` drops without paying, and spares what is in
  /// flight.
  void Add(int amount);
  void Remove(int amount);

  /// Sends off up to `amount` of what was added: nothing, if a flush has paid it meanwhile.
  [[nodiscard]] PendingReward Take(int amount, Flight flight = Flight::EndsWithScene);
  /// `Add`, then `Take`.
  [[nodiscard]] PendingReward Grant(int amount, Flight flight = Flight::EndsWithScene);

  /// Pays all but the flights that outlive scenes.
  void Flush();

 private:
  friend class PendingReward;

  struct InFlight {
    int amount;
    Flight flight;
  };

  int Waiting() const;
  void Land(int id, std::string_view from);
  void PayOut(int amount, std::string_view from);

  Stored<int> _unpaid;
  Pay _pay;
  std::map<int, InFlight> _inFlight;
  int _lastId = 0;
};
