/*
 * Turns the drawn SVG sources into atlases and rigs, all with one shared Kit. Art folders become
 * lossless built-in atlases, rig files become built-in rigs, and each month's folder becomes a
 * lossy downloadable atlas. CompileArt fixes the order: the stories come before the rigs, whose
 * emblem slots are filled from them.
 */
#include "content/steps/art.h"

#include <fmt/core.h>

#include <map>

#include "content/art/picture.h"
#include "content/base/files.h"
#include "content/build/build.h"
#include "content/challenge/compile_challenge.h"
#include "content/rig/puppet.h"
#include "content/rig/rig_compiler.h"
#include "content/steps/story_art.h"

namespace content {
namespace {

namespace fs = std::filesystem;

SpriteSource ReadSprite(const Artwork& artwork, const Element& element) {
  if (element.name != "sprite") element.Fail("<sprites> holds only <defs>, <part> and <sprite>");
  SpriteSource sprite{element.Require("name"),
                      {artwork.Markup(element), SizeOf(element), DensityOf(element), element.where}};
  if (element.Has("slice")) {
    const std::vector<float> edges = element.Numbers("slice", 4);
    sprite.cut = SpriteSource::Cut::Sliced;
    sprite.border = {edges[0], edges[1], edges[2], edges[3]};
    // Borders that exactly fill the sprite still pass; anything wider would leave the middle a
    // negative size.
    if (sprite.border.total().x > sprite.size.x || sprite.border.total().y > sprite.size.y) {
      element.Fail("the slice's borders overlap");
    }
  }
  return sprite;
}

void CompileAtlas(Build& build, const Kit& kit, const fs::path& folder) {
  std::vector<SpriteSource> sprites;
  // Covers all files of the folder, as they share one atlas and so one set of names.
  std::map<std::string, Location> places;
  for (const fs::path& file : ListFiles(folder, ".svg")) {
    const Artwork artwork(LoadXml(file, "sprites"), kit);
    for (const Element& element : artwork.root().children) {
      sprites.push_back(ReadSprite(artwork, element));
      // emplace keeps the first entry, so on a clash `earlier` still points to where the name was
      // first used.
      const auto [earlier, added] = places.emplace(sprites.back().name, element.where);
      if (!added) element.Fail("'" + earlier->first + "' is already at " + earlier->second.ToString());
    }
  }
  AddAtlas(build.builtIn(), folder.filename(), sprites, Fidelity::Lossless, build.cache());
}

void CompileMonthPictures(Build& build, const Kit& kit, const fs::path& folder) {
  const std::string month = folder.filename();
  std::vector<SpriteSource> sprites;
  // Pictures are asked for by number, so files with other names in the folder are ignored.
  for (int i = 0; i < kPicturesPerMonth; ++i) {
    const fs::path file = folder / fmt::format("picture_{}.svg", i);
    // In a folder "05", picture 0 becomes "DC_05_0" in the atlas "DC_sprites_05".
    sprites.push_back({fmt::format("DC_{}_{}", month, i), Picture(LoadXml(file, "picture"), kit).Finished()});
  }
  AddAtlas(build.Downloadable("dc/dc_" + month), "DC_sprites_" + month, sprites, Fidelity::Lossy,
           build.cache());
}

void CompileRig(Build& build, const Kit& kit, const fs::path& file, const StoryArt& stories) {
  Element source = LoadXml(file, "rig");
  // Must happen before ReadPuppet, which would otherwise see the slots empty.
  stories.FillEmblemSlots(source);
  AddRig(build.builtIn(), file.stem(), ReadPuppet(source, kit), build.cache());
}

}  // namespace

void CompileArt(Build& build) {
  const fs::path kitFolder = build.root() / "art/kit";
  const Kit kit(kitFolder);
  build.ForEach(ListFolders(build.root() / "art"), [&](const fs::path& folder) {
    // The kit lies among the art folders, but it is read by Kit above and makes no atlas.
    if (folder != kitFolder) CompileAtlas(build, kit, folder);
  });
  const StoryArt stories(build, kit);
  build.ForEach(ListFiles(build.root() / "rigs", ".svg"),
                [&](const fs::path& file) { CompileRig(build, kit, file, stories); });
  build.ForEach(ListFolders(build.root() / "challenge"),
                [&](const fs::path& folder) { CompileMonthPictures(build, kit, folder); });
}

}  // namespace content
