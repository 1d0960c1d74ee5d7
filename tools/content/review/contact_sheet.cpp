/*
 * Draws art sources side by side on one image. The name of a file's root element decides how it is
 * split into subjects: a sprite, a kit part, a rig in its set-up pose, or a picture, whole or in
 * stages. Subjects hold markup and a view, gathered in file order; they are rasterised afterwards
 * in parallel and composed in that same order.
 */
#include "content/review/contact_sheet.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>

#include "content/art/picture.h"
#include "content/base/files.h"
#include "content/base/parallel.h"
#include "content/review/sheet.h"

namespace content {
namespace {

constexpr Box kPartPlane{-1000, -1000, 2000, 2000};
// The emblem's backing circle has a radius of 60, which leaves a margin of 6 on every side.
constexpr Box kEmblemFrame{-66, -66, 132, 132};
constexpr float kPartPixels = 290;
constexpr float kMaxPartDensity = 2;
constexpr float kStageDensity = 0.78f;
constexpr int kDetailPixels = 170;

/// A cell that is yet to be rasterised. Kit parts have no size of their own and are fitted.
struct Subject {
  std::string caption;
  Drawing drawing;
  bool fitted = false;
};
using Subjects = std::vector<Subject>;

// Clips a story picture to an arch 580 wide and 640 high, with straight sides up to y = 220 and a
// curved top. Other pictures just take the density.
Drawing Framed(const Picture& picture, Drawing stage, float density) {
  stage.density = density;
  if (picture.isStory()) {
    stage.markup =
        R"svg(<clipPath id="sheet-arch"><path d="M0 640V220Q0 0 290 0T580 220V640Z"/></clipPath>)svg"
        R"svg(<g clip-path="url(#sheet-arch)">)svg" +
        stage.markup + "</g>";
  }
  return stage;
}

void AddStages(const Picture& picture, Subjects& subjects) {
  for (int section = Picture::kBackdrop; section < picture.sectionCount(); ++section) {
    subjects.push_back({section < 0 ? "backdrop" : fmt::format("section {}", section),
                        Framed(picture, picture.Stage(section), kStageDensity)});
  }
  // Marks the quiz spot on the last stage, outside the arch's clip group. This has to come before
  // the chips are added, or back() would be a chip.
  if (const auto& spot = picture.quizSpot()) {
    subjects.back().drawing.markup += fmt::format(
        R"(<circle cx="{}" cy="{}" r="45" fill="#fff" fill-opacity=".4" stroke="#c00" stroke-width="3"/>)",
        spot->x, spot->y);
  }
  for (int section = 0; section < picture.sectionCount(); ++section) {
    if (picture.HasChip(section)) {
      subjects.push_back({fmt::format("chip {}", section), picture.Chip(section, kDetailPixels)});
    }
  }
  if (picture.HasIcon()) subjects.push_back({"icon", picture.Icon(kDetailPixels)});
  if (const auto& emblem = picture.emblem()) {
    const std::string markup = R"(<circle r="60" fill="#1F6F78"/>)" + picture.artwork().Markup(*emblem);
    subjects.push_back({"emblem", {markup, kEmblemFrame, kDetailPixels / kEmblemFrame.width, emblem->where}});
  }
}

void AddSprites(const Artwork& artwork, Subjects& subjects) {
  for (const Element& sprite : artwork.root().children) {
    subjects.push_back({sprite.Require("name"), {artwork.Markup(sprite), SizeOf(sprite), 1, sprite.where}});
  }
}

// Parts are shown by giving each a sprite of its own that puts it once. The sprites go into a
// copy, because the loop is still walking the children of `file` while the list grows.
void AddParts(const Element& file, const Kit& kit, Subjects& subjects) {
  Element placings = file;
  for (const Element& part : file.children) {
    if (part.name != "part") continue;
    const Element put{"put", {{"part", part.Require("name")}}, {}, {}, part.where};
    placings.children.push_back({"sprite", {{"name", part.Get("name")}}, {put}, {}, part.where});
  }
  const Artwork artwork(placings, kit);
  for (const Element& part : artwork.root().children) {
    subjects.push_back({part.Get("name"), {artwork.Markup(part), kPartPlane, 1, part.where}, true});
  }
}

// Strips a rig down to one still pose. The skin is passed by reference, so the first one found
// holds for the rest of the tree. A child that names no skin falls back to the chosen one and
// stays; where red is found first, a blue sibling goes.
void KeepSetUpPose(Element& element, std::string& skin) {
  for (const Element& child : element.children) {
    if (skin.empty()) skin = child.Get("skin");
  }
  std::erase_if(element.children, [&](const Element& child) {
    return child.name == "animation" || child.Get("hidden") == "true" || child.Get("skin", skin) != skin;
  });
  for (Element& child : element.children) KeepSetUpPose(child, skin);
}

Drawing SetUpPose(const Artwork& artwork, float density) {
  Element rig = artwork.root();
  std::string firstSkin;
  KeepSetUpPose(rig, firstSkin);
  return {artwork.Markup(rig), SizeOf(rig), density, rig.where};
}

Cell Draw(Subject subject) {
  if (subject.fitted) {
    // Narrowing comes first, since the density is derived from the resulting view: one 100 units
    // wide would get 290 / 100 = 2.9 and is capped at 2, while one of 580 gets 0.5. The cross that
    // marks the origin is added later, so it has no say in the view.
    subject.drawing = subject.drawing.Narrowed();
    const Box view = subject.drawing.view;
    subject.drawing.density = std::min(kMaxPartDensity, kPartPixels / std::max(view.width, view.height));
    subject.drawing.markup += R"(<path d="M-5 0H5M0-5V5" stroke="#c00" stroke-width=".8"/>)";
  }
  return {subject.caption, subject.drawing.Rasterise()};
}

}  // namespace

Image DrawContactSheet(const std::vector<std::filesystem::path>& sources, const Kit& kit, bool stages) {
  std::vector<std::filesystem::path> files;
  for (const auto& source : sources) {
    for (const auto& file : is_directory(source) ? ListFiles(source, ".svg") : std::vector{source}) {
      files.push_back(file);
    }
  }
  // Applies to rigs and finished pictures: two to six files are drawn at 1, seven or more at 0.78.
  // Sprites, parts and stages have densities of their own.
  const float density = files.size() == 1 ? kArtDensity : files.size() <= 6 ? 1 : kStageDensity;

  Subjects subjects;
  for (const auto& file : files) {
    const Element root = LoadXml(file);
    // The folder's name is part of the caption, as in "rigs/lamb", to tell apart files of the same
    // name.
    const std::string caption = (file.parent_path().filename() / file.stem()).string();
    if (root.name == "sprites") {
      AddSprites(Artwork(root, kit), subjects);
    } else if (root.name == "kit") {
      AddParts(root, kit, subjects);
    } else if (root.name == "rig") {
      subjects.push_back({caption, SetUpPose(Artwork(root, kit), density)});
    } else if (root.name != "picture") {
      root.Fail("expected <sprites>, <kit>, <rig> or <picture>");
    } else if (const Picture picture(root, kit); stages) {
      AddStages(picture, subjects);
    } else {
      subjects.push_back({caption, Framed(picture, picture.Finished(), density)});
    }
  }

  std::vector<Cell> cells(subjects.size());
  // The cells exist beforehand and each task writes just its own, so the tasks need no lock and
  // the sheet keeps the order of the subjects.
  ParallelFor(cells.size(), [&](size_t i) { cells[i] = Draw(subjects[i]); });
  return ComposeSheet(cells);
}

}  // namespace content
