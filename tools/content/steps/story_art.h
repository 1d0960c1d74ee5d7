#pragma once

#include <optional>
#include <vector>

#include "content/art/kit.h"
#include "content/atlas/atlas_layout.h"

namespace content {

class Build;

/// Compiles each story's picture into its pack and all their icons into the archive's atlas, and keeps their
/// emblems for the medal.
class StoryArt {
 public:
  StoryArt(Build& build, const Kit& kit);

  /// Puts a skin for each story, "00" onward, into each <g emblems="true"/> of a rig.
  void FillEmblemSlots(Element& rig) const;

 private:
  struct Story {
    std::optional<SpriteSource> icon;
    Element emblem;
  };

  void CompileStory(Build& build, const Kit& kit, const std::filesystem::path& folder);

  std::vector<Story> _stories;
};

/// Builds each story's picture from its pack, as the game will.
void CheckStoryPictures(Build& build);

}  // namespace content
