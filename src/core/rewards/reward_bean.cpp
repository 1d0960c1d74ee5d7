/*
 * Compares and prints the two kinds of prize, and draws the amount of the random one. Both
 * comparisons go through `Alike` for the shared part and then add their own amounts.
 */
#include "core/rewards/reward_bean.h"

#include <array>

#include "engine/base/random.h"
#include "framework/text/format.h"

using BaseFramework::Format;

namespace {

// The names follow the order of `RewardType`, whose value is the index; a type added without a
// name makes `at` throw.
const char* NameOf(RewardType type) {
  constexpr std::array kNames{"Coin",     "HintCostHalve", "Hint",      "HintVideo",
                              "Recharge", "Stick",         "StickVideo"};
  return kNames.at(static_cast<std::size_t>(type));
}

/// `other`, if it has the class, type and weight of `self`.
template <class Bean>
const Bean* Alike(const Bean& self, const IRewardBean* other) {
  // The cast gives null for a null pointer or the other class, so `Equals` then returns false
  // instead of failing.
  const auto* bean = dynamic_cast<const Bean*>(other);
  return bean && bean->type() == self.type() && bean->probability() == self.probability() ? bean : nullptr;
}

}  // namespace

bool RewardBean::Equals(const IRewardBean* other) const {
  const RewardBean* bean = Alike(*this, other);
  return bean && bean->_value == _value;
}

std::string RewardBean::ToString() const {
  return Format("RewardBean:index:{0},type:{1},value:{2},rate:{3},probability:{4}", index(), NameOf(type()),
                _value, rate(), probability());
}

// `Range` leaves out its upper end, hence the one added: 1 to 3 asks for 1 up to 4.
int RandomRewardBean::value() const { return engine::Random::Range(_min, _max + 1); }

bool RandomRewardBean::Equals(const IRewardBean* other) const {
  const RandomRewardBean* bean = Alike(*this, other);
  return bean && bean->_min == _min && bean->_max == _max;
}

// Prints the bounds and not `value`, which would make a draw.
std::string RandomRewardBean::ToString() const {
  return Format("RandomRewardBean:index:{0},type:{1},min:{2},max:{3},rate:{4},probability:{5}", index(),
                NameOf(type()), _min, _max, rate(), probability());
}
