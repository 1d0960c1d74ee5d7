#pragma once

#include <string_view>

#include "core/levels/level_util.h"

/// The reports that the level screen makes in more than one place, or only under conditions.
namespace LevelAnalytics {

/// An event labelled with the current level.
void LogAtLevel(std::string_view category, std::string_view action);
/// The same for something done on the screen itself.
void LogGameAction(std::string_view action);
/// A page of a tutorial, and a step of a new player's first two levels.
void LogGuideShown(std::string_view page);
void LogGuideStep(int step);

/// Each reports only the first time that it happens in a level, or in a section.
void LevelEntered();
void SectionEntered();
void WordSwiped(const LevelUtil::LevelStructInfo& level);

/// The milestones of a new player.
void LevelPassed(int passedIndex);

}  // namespace LevelAnalytics
