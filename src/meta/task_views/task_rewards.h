#pragma once

#include "engine/base/callback.h"
#include "engine/scene/object.h"
#include "level/props/abs_props.h"
#include "meta/tasks/game_task_parse.h"

/// Where a task's hints and sticks go, and how they get there.
namespace TaskRewards {

/// Null for coins.
AbsProps* PropsOf(GameTaskRewardType rewardType);
/// The level screen's button for that prop; null on any other screen.
engine::Object* ButtonOf(GameTaskRewardType rewardType);
/// The world position of that button or, at home, of the level button.
engine::Vec2 TargetOf(GameTaskRewardType rewardType);

/// A copy of the picture `source` leaps to a world position, leaving a `trail`, and fades as it lands.
void FlyRewardTo(const engine::Object& source, const engine::Object& trail, engine::Vec2 target,
                 engine::Callback<> onComplete);

}  // namespace TaskRewards
