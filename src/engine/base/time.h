#pragma once

#include <cstdint>

/// The frame clocks. Both move only between frames, by what the frame loop gives them, so a run on a
/// stepped clock replays exactly.
namespace engine::Time {

/// Game seconds since start, and in this frame: real time multiplied by `timeScale`.
double time();
float deltaTime();

/// Real seconds since start (readable from any thread), and in this frame.
double realtimeSinceStartup();
float unscaledDeltaTime();

float timeScale();
void set_timeScale(float scale);

std::int64_t frameCount();

/// Starts a frame `seconds` after the last. A long stall counts in full only for `realtimeSinceStartup`.
void Advance(double seconds);
/// Time passes, but no frame.
void AdvanceWhilePaused(double seconds);
void Reset();

}  // namespace engine::Time
