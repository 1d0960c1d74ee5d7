#pragma once

#include <string_view>

#include "core/rewards/reward_bean.h"
#include "engine/base/callback.h"
#include "engine/scene/object.h"

/// How a dialog hands over a mix of coins and props: they are put aside when it shows them, so that they are
/// paid whatever becomes of it, and the claim makes them fly to where they belong.
namespace RewardClaim {

/// The pictures from which the rewards set off, and the template of the props' trail.
struct Sources {
  const engine::Object &coin, &hint, &stick, &trail;
};

void PutAside(const Rewards& rewards);
/// Flies the coins to the coin bar, and the props to their buttons or, at home, to the level button. Half
/// price begins at once. `propsReason` is for analytics.
void Claim(const Rewards& rewards, const Sources& from, std::string_view propsReason = {});

/// A copy of the picture `source` leaps to a world position, leaving a `trail`, and fades as it lands.
void FlyRewardTo(const engine::Object& source, const engine::Object& trail, engine::Vec2 target,
                 engine::Callback<> onComplete);

}  // namespace RewardClaim
