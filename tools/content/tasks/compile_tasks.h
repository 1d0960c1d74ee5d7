#pragma once

namespace content {

class Build;

/// Turns config/tasks/ into the three protobuf tables of quests and achievements, checking with the game's
/// own readers that each row is kept and is of the kind that its author declared.
void CompileTasks(Build& build);

}  // namespace content
