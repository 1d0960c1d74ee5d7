#pragma once

#include "engine/time/date_time.h"

/// The date and time of day. It follows the system's clock until it is given a start of its own, and from
/// then on the engine's real clock, so that a scripted run replays. Safe from any thread.
namespace engine::Calendar {

DateTime Now();
DateTime UtcNow();
/// Midnight of the current local day.
DateTime Today();

/// Makes `now` the current time, until shutdown.
void StartAt(DateTime now);
/// Moves the calendar either way, as a player does who sets the device's clock.
void Jump(TimeSpan distance);

}  // namespace engine::Calendar
