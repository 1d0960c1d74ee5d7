#pragma once

#include <string_view>

#include "playtest/session.h"

// Whole moves of a player. Each throws a `Failure` when it cannot be made.

namespace playtest {

/// Drags across the wheel's tiles.
void Swipe(Session& session, std::string_view word);

/// Deals with whatever comes up until a level is waiting for its words.
void ReachLevel(Session& session);

/// Passes `count` levels, dealing with whatever comes up before, in and between them.
void PlayLevels(Session& session, int count);

/// Makes `count` random taps, drags, presses of the back key, pauses and jumps of the clock.
void Monkey(Session& session, int count);

}  // namespace playtest
