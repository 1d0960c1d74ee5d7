#pragma once

#include <string>

#include "content/art/geometry.h"

namespace content {

class Build;
struct Story;

/// Compiles every stories/NN_name/story.xml into the catalogue "story_config" and the table "quiz".
void CompileStories(Build& build);

/// A story's rows of the quiz table, in the order that the game relies on. `button` is where the quiz button
/// lies on the picture, in the picture's own coordinates.
std::string QuizRows(const Story& story, int index, Point button);

}  // namespace content
