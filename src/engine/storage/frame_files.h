#pragma once

#include <optional>
#include <string>

/// Small text files in the data folder that must change together with the preferences: a claim noted in a
/// file, say, and the coins that it pays. A change rides in the frame's commit and reaches its file after
/// that, so a kill leaves both or neither. Names are relative to the data folder. Main thread only.
namespace engine::FrameFiles {

std::optional<std::string> Read(const std::string& name);
void Write(const std::string& name, std::string text);
void Remove(const std::string& name);

/// Commits the preferences, then carries out the changes: at each frame's end, and at the start for what a
/// kill left undone. On a full disk the changes wait, in the preferences, until they can be made.
void Commit();

}  // namespace engine::FrameFiles
