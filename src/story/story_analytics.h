#pragma once

#include <algorithm>
#include <cmath>
#include <string>

#include "core/const/analytics.h"
#include "core/levels/level_util.h"
#include "engine/base/time.h"
#include "framework/text/format.h"
#include "services/analytics/analytics_util.h"

/// The labels and measures that the events of the story screens share.
namespace StoryAnalytics {

inline constexpr char kScreen[] = "scr_story";
inline constexpr char kArchive[] = "scr_story_archive";
inline constexpr char kReader[] = "scr_story_finished";

/// "frag_3_1" for the first chip of the third story.
inline std::string FragmentName(int storyIndex, int sectionIndex) {
  return BaseFramework::Format(Const::Analytics::COMMON::FRAG_X, storyIndex + 1, sectionIndex + 1);
}

inline void LogStory(std::string_view event, std::string_view action, int storyIndex) {
  AnalyticsUtil::LogEvent(event, action, LevelUtil::AnalyticsStoryName(storyIndex));
}

inline void LogFragment(std::string_view event, std::string_view action, int storyIndex, int sectionIndex) {
  AnalyticsUtil::LogEvent(event, action, FragmentName(storyIndex, sectionIndex));
}

inline void LogGuideStep(int step) {
  using Const::Analytics::ACT_GUIDE;
  AnalyticsUtil::LogEvent(ACT_GUIDE::NAME, BaseFramework::Format(ACT_GUIDE::PASS_STEP_X, step));
}

/// Reports the whole seconds since the game time `shownAt`, less those spent in the quiz.
inline void LogReading(std::string_view event, std::string_view label, double shownAt, float quizSeconds) {
  const double seconds = std::max(engine::Time::time() - shownAt - quizSeconds, 0.0);
  AnalyticsUtil::LogEvent(event, label, static_cast<int>(std::nearbyint(seconds)));
}

}  // namespace StoryAnalytics
