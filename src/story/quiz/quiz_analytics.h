#pragma once

#include "story/archive/archive_detail_controller.h"
#include "story/story_analytics.h"

/// The events that the quiz's views share.
namespace QuizAnalytics {

/// Under the name of the screen that shows the picture.
inline void LogOnPicture(std::string_view action, int storyIndex) {
  const bool inReader = ArchiveDetailController::GetInstance();
  StoryAnalytics::LogStory(inReader ? StoryAnalytics::kReader : StoryAnalytics::kScreen, action, storyIndex);
}

inline void LogGuideStep(int step, std::string_view label = "null") {
  AnalyticsUtil::LogEvent("dlg_guide_quize", BaseFramework::Format("pass_step{0}", step), label);
}

}  // namespace QuizAnalytics
