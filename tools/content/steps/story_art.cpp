/*
 * Compiles the story pictures into packs and later tests that the packs load. The StoryArt
 * constructor runs each folder through CompileStory, which adds a rig, an atlas and a template
 * under one shared name and keeps the icon and emblem in _stories. The icons then form one atlas,
 * and FillEmblemSlots copies the emblems into rigs. CheckStoryPictures works from the finished
 * packs alone.
 */
#include "content/steps/story_art.h"

#include <fmt/format.h>

#include "app/components.h"
#include "content/base/files.h"
#include "content/base/strings.h"
#include "content/build/build.h"
#include "content/rig/rig_compiler.h"
#include "content/rig/story_rig.h"
#include "engine/assets/bundle.h"
#include "engine/scene/template.h"

namespace content {
namespace {

namespace fs = std::filesystem;

// CompileStory puts this before a pack's name, and CheckStoryPictures takes it off again to get
// the template's name.
constexpr std::string_view kPackFolder = "storydetail/";
constexpr int kStoryCount = 40;
constexpr int kShippedStoryCount = 5;
constexpr int kChipPixels = 240;
constexpr int kIconPixels = 288;

/// The layer that a section's chip lights up. The rig carries the art, so this is a faint pool of light.
constexpr std::string_view kPoolOfLight =
    R"svg(<radialGradient id="pool"><stop stop-color="#FFF6D0" stop-opacity=".14"/>)svg"
    R"svg(<stop offset="1" stop-color="#FFF6D0" stop-opacity="0"/></radialGradient>)svg"
    R"svg(<circle cx="50" cy="50" r="50" fill="url(#pool)"/>)svg";
constexpr Box kPoolFrame{0, 0, 100, 100};
constexpr float kPoolDensity = 0.64f;

/// "07_jacob" is story 6.
int IndexOf(const fs::path& folder) {
  // Reads the first two characters; the range check also keeps the result a valid index into
  // _stories.
  const std::optional<float> number = ParseNumber(folder.filename().string().substr(0, 2));
  if (!number || *number < 1 || *number > kStoryCount) {
    throw ContentError(folder, fmt::format("a story's folder starts with its number, 01 to {}", kStoryCount));
  }
  return static_cast<int>(*number) - 1;
}

SpriteSource Square(std::string name, Drawing drawing) {
  // Measured before the drawing is moved from in the next line.
  const engine::Vec2 size(drawing.PixelWidth() / kArtDensity);
  return {.name = std::move(name), .drawing = std::move(drawing), .size = size};
}

void CheckComplete(const Picture& picture, const fs::path& storyFile) {
  const Element& scene = picture.scene();
  if (!picture.isStory()) scene.Fail("a story's picture has the standard size");
  if (!picture.emblem()) scene.Fail("no <emblem>");
  if (!picture.quizSpot()) scene.Fail("no <quiz>");
  const auto [x, y] = *picture.quizSpot();
  if (x < 0 || y < 0 || x > picture.frame().width || y > picture.frame().height)
    scene.Fail("<quiz> is off the picture");
  const auto sections = std::ranges::count(LoadXml(storyFile, "story").children, "section", &Element::name);
  if (sections != picture.sectionCount()) {
    scene.Fail(fmt::format("the picture has {} sections and its story {}", picture.sectionCount(), sections));
  }
}

std::vector<SpriteSource> ChipsAndLayers(const Picture& picture) {
  std::vector<SpriteSource> sprites;
  for (int section = 0; section < picture.sectionCount(); ++section) {
    sprites.push_back(Square(fmt::format("chip_{}", section), picture.Chip(section, kChipPixels)));
    sprites.push_back(
        {fmt::format("content_{}", section), {std::string(kPoolOfLight), kPoolFrame, kPoolDensity}});
  }
  return sprites;
}

// Writes the scene that shows the rig, with a glow for each section that starts inactive. The
// animation names keep the rig's order: section n, from 0, has names 2n + 1 and 2n + 2.
std::string PictureTemplate(const std::string& name, const Picture& picture, const RigSource& rig) {
  std::vector<std::string> animations;
  for (const RigSource::Animation& animation : rig.animations) animations.push_back(animation.name);
  const std::string size = fmt::format("{},{}", rig.frame.width, rig.frame.height);

  Element root{"Object", {{"name", name}, {"size", size}}};
  root.children = {
      {"StoryContentPanel", {{"aniNames", fmt::format("{}", fmt::join(animations, " "))}}},
      {"Object", {{"name", "picture"}, {"size", size}}, {{"RigGraphic", {{"rig", name}}}}},
  };
  for (int section = 0; section < picture.sectionCount(); ++section) {
    const Box subject = picture.ChipView(section);
    const std::string layer = fmt::format("content_{}", section);
    // The centre of the section's view, measured from the rig's origin with y turned upwards. With
    // the origin at 500, 400, a view at 100, 50 of 200 by 200 gives "-300,250".
    const std::string at = fmt::format("{},{}", subject.x + subject.width / 2 - rig.origin.x,
                                       rig.origin.y - subject.y - subject.height / 2);
    const std::string poolSize = fmt::format("{0},{0}", subject.width / 2);
    root.children.push_back({"Object",
                             {{"name", layer}, {"at", at}, {"size", poolSize}, {"active", "false"}},
                             {{"Image", {{"sprite", name + "/" + layer}}}}});
  }
  return root.ToXml();
}

}  // namespace

StoryArt::StoryArt(Build& build, const Kit& kit) : _stories(kStoryCount) {
  const std::vector<fs::path> folders = ListFolders(build.root() / "stories");
  // Looks only at neighbours, so it needs the folders sorted by name. The numbers must differ
  // because each story owns the slot in _stories that its number gives.
  for (size_t i = 1; i < folders.size(); ++i) {
    if (IndexOf(folders[i]) == IndexOf(folders[i - 1])) throw ContentError(folders[i], "its number is taken");
  }
  // The stories may run side by side: _stories already has its full size, and each story writes
  // only its own slot.
  build.ForEach(folders, [&](const fs::path& folder) { CompileStory(build, kit, folder); });

  std::vector<SpriteSource> icons;
  for (const Story& story : _stories) {
    // A number without a folder leaves its slot empty and adds no icon.
    if (story.icon) icons.push_back(*story.icon);
  }
  AddAtlas(build.Shipped("storymap/storymap_icon"), "storymap_icon", icons, Fidelity::Lossy, build.cache());
}

void StoryArt::CompileStory(Build& build, const Kit& kit, const fs::path& folder) {
  const Picture picture(LoadXml(folder / "picture.svg", "picture"), kit);
  CheckComplete(picture, folder / "story.xml");

  const int index = IndexOf(folder);
  const std::string name = fmt::format("storydetail_{:03}", index + 1);
  const std::string path = std::string(kPackFolder) + name;
  // Indexes 0 to 4, folders 01 to 05, go into shipped packs and the rest into downloadable ones.
  Pack& pack = index < kShippedStoryCount ? build.Shipped(path) : build.Downloadable(path);
  const RigSource rig = RigPicture(picture);
  AddRig(pack, name, rig, build.cache());
  AddAtlas(pack, name, ChipsAndLayers(picture), Fidelity::Lossy, build.cache());
  pack.AddTemplate(name, PictureTemplate(name, picture, rig));
  _stories[index] = {Square(name, picture.Icon(kIconPixels)),
                     picture.artwork().SelfContained(*picture.emblem())};
}

void StoryArt::FillEmblemSlots(Element& rig) const {
  // Each emblem goes in as a part of the rig's own, which keeps its ids apart from the other stories'.
  std::vector<Element> parts;
  // Goes through the children first, so the <put> elements added here are not visited, and adding
  // them cannot disturb a loop over the same list.
  const auto fill = [&](const auto& self, Element& element) -> void {
    for (Element& child : element.children) self(self, child);
    if (element.Get("emblems") != "true") return;
    for (int index = 0; index < kStoryCount; ++index) {
      // Skins count from 0, so folder "07_jacob" is skin "06". A number without a folder still
      // gets its part and skin, but with no drawing in it.
      const std::string skin = fmt::format("{:02}", index), part = "emblem " + skin;
      parts.push_back({"part", {{"name", part}}, _stories[index].emblem.children});
      element.children.push_back({"put", {{"part", part}, {"skin", skin}}, {}, {}, element.where});
    }
  };
  fill(fill, rig);
  // Added after the walk, since growing rig.children during it could invalidate the references in
  // use.
  std::ranges::move(parts, std::back_inserter(rig.children));
}

void CheckStoryPictures(Build& build) {
  // Has to come before the first Load, which builds templates out of components.
  RegisterAllComponents();
  for (const Build::Packs* packs : {&build.shipped(), &build.downloadable()}) {
    for (const auto& [path, pack] : *packs) {
      if (!path.starts_with(kPackFolder)) continue;
      // Goes through the bundle's bytes, so that writing the pack is tested along with reading it.
      const auto bundle = std::make_shared<engine::Bundle>(path, engine::Archive::FromBytes(pack.ToBundle()));
      if (!bundle->Load<engine::Template>(path.substr(kPackFolder.size()))) {
        build.Report({build.root() / "stories"}, "the picture of " + path + " does not load");
      }
    }
  }
}

}  // namespace content
