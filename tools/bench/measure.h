#pragma once

#include <chrono>
#include <filesystem>
#include <nlohmann/json_fwd.hpp>

#include "bench/screens.h"

// Each measurement has a process to itself, so that its start and its memory are its own.

namespace bench {

using Clock = std::chrono::steady_clock;
using Figures = nlohmann::ordered_json;

/// A window that draws one full-screen texture: frame_ms, start_ms, rss_mb.
Figures MeasureFloor(Clock::time_point launched);
/// The game's first picture: start_ms.
Figures MeasureStart(Clock::time_point launched, const std::filesystem::path& data);
/// logic_p99_us, the mean frame_ms, the most draw_calls, idle_allocs (of the median frame once the finger
/// rests), and the peak rss_mb.
Figures MeasureScreen(const Screen& screen, const std::filesystem::path& data);

}  // namespace bench
