#pragma once

#include <memory>
#include <string>
#include <vector>

enum class RewardType { Coin, HintCostHalve, Hint, HintVideo, Recharge, Stick, StickVideo };

/// An entry of a table of prizes.
class IRewardBean {
 public:
  virtual ~IRewardBean() = default;

  /// Its position in its table.
  int index() const { return _index; }
  RewardType type() const { return _type; }
  virtual int value() const = 0;
  /// The multiplier offered for watching a video; 1 where there is none.
  int rate() const { return _rate; }
  /// Its weight in the draw.
  int probability() const { return _probability; }
  void set_probability(int weight) { _probability = weight; }

  /// The same kind of entry with the same prize and weight, whatever its index and rate.
  virtual bool Equals(const IRewardBean* other) const = 0;
  virtual std::string ToString() const = 0;

 protected:
  IRewardBean(int index, RewardType type, int probability, int rate)
      : _index(index), _type(type), _probability(probability), _rate(rate) {}

 private:
  int _index;
  RewardType _type;
  int _probability;
  int _rate;
};

using RewardPtr = std::shared_ptr<const IRewardBean>;
using RewardTable = std::vector<RewardPtr>;

/// A prize of a fixed amount.
class RewardBean final : public IRewardBean {
 public:
  RewardBean(int index, RewardType type, int value, int probability, int rate)
      : IRewardBean(index, type, probability, rate), _value(value) {}

  int value() const override { return _value; }
  bool Equals(const IRewardBean* other) const override;
  std::string ToString() const override;

 private:
  int _value;
};

/// A prize from `min` to `max`. Every read of `value` draws anew, so read it once.
class RandomRewardBean final : public IRewardBean {
 public:
  RandomRewardBean(int index, RewardType type, int min, int max, int probability, int rate)
      : IRewardBean(index, type, probability, rate), _min(min), _max(max) {}

  int value() const override;
  bool Equals(const IRewardBean* other) const override;
  std::string ToString() const override;

 private:
  int _min;
  int _max;
};

/// A sum of prizes. The times are minutes of half price.
struct Rewards {
  static const Rewards None;

  int gem = 0;
  int hint = 0;
  int stick = 0;
  int hintHalfTime = 0;
  int stickHalfTime = 0;

  bool HasReward() const { return gem > 0 || hint > 0 || stick > 0 || hintHalfTime > 0 || stickHalfTime > 0; }
  bool operator==(const Rewards&) const = default;
};

inline constexpr Rewards Rewards::None{};
