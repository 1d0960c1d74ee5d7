/*
 * Splits an expanded picture into its shapes and its extras, and makes drawings of it at any
 * section. The constructor sorts the artwork's top-level children: chips, icon, emblem and quiz
 * spot are set apart, and the rest form the scene. Stage prunes a copy of the scene and has the
 * artwork turn it into markup. Chip and Icon take such a stage and look at one square of it
 * through Detail.
 */
#include "content/art/picture.h"

#include <algorithm>

namespace content {
namespace {

// The count is the highest section number plus one, at any depth, so sections 0 and 2 alone give
// 3. Without sections it is 0.
int CountSections(const Element& element) {
  int count = element.Has("section") ? element.Integer("section") + 1 : 0;
  if (element.Has("section") && count < 1) element.Fail("sections count from 0");
  for (const Element& child : element.children) count = std::max(count, CountSections(child));
  return count;
}

// An element is present from `section` up to but not including `until`. At section 1, until="1" is
// gone and until="2" remains. A dropped element takes its children with it; the element passed in
// is not tested itself.
void KeepStage(Element& element, int section) {
  std::erase_if(element.children, [&](const Element& child) {
    return (child.Has("section") && child.Integer("section") > section) ||
           (child.Has("until") && child.Integer("until") <= section);
  });
  for (Element& child : element.children) KeepStage(child, section);
}

// The three numbers are x, y and the one side that serves as both width and height.
Box SquareOf(const Element& element) {
  const std::vector<float> view = element.Numbers("view", 3);
  if (view[2] <= 0) element.Fail("the view's size must be above zero");
  return {view[0], view[1], view[2], view[2]};
}

}  // namespace

Box SizeOf(const Element& element) {
  const std::vector<float> size = element.Numbers("size", 2);
  if (size[0] <= 0 || size[1] <= 0) element.Fail("the size must be above zero");
  return {0, 0, size[0], size[1]};
}

float DensityOf(const Element& element) {
  const float share = element.Number("density", 1);
  if (share <= 0) element.Fail("the density must be above zero");
  return share * kArtDensity;
}

Point PointOf(const Element& element, std::string_view attribute) {
  if (!element.Has(attribute)) return {};
  const std::vector<float> point = element.Numbers(attribute, 2);
  return {point[0], point[1]};
}

// The children read in the body come from the expanded artwork, not from `source`, so placed parts
// and parameters are already resolved.
Picture::Picture(const Element& source, const Kit& kit)
    : _artwork(source, kit),
      _scene{.name = source.name, .attributes = source.attributes, .where = source.where},
      _frame(source.Has("size") ? SizeOf(source) : kStoryFrame) {
  for (const Element& child : _artwork.root().children) {
    if (child.name == "chip") {
      if (!_chips.emplace(child.Integer("section"), child).second)
        child.Fail("a second chip for one section");
    } else if (child.name == "icon") {
      _icon = child;
    } else if (child.name == "emblem") {
      _emblem = child;
    } else if (child.name == "quiz") {
      _quizSpot = PointOf(child, "at");
    } else {
      _scene.children.push_back(child);
    }
  }
  // Counted once the chips are out of the scene, so a chip's own section number cannot raise the
  // count.
  _sectionCount = CountSections(_scene);
}

Drawing Picture::Stage(int section) const {
  // Pruning erases children, so it works on a copy and the scene remains whole for other stages.
  Element stage = _scene;
  KeepStage(stage, section);
  return {.markup = _artwork.Markup(stage), .view = _frame, .where = _scene.where};
}

Box Picture::ChipView(int section) const {
  if (!HasChip(section)) _scene.Fail("no <chip> for section " + std::to_string(section));
  return SquareOf(_chips.at(section));
}

Drawing Picture::Chip(int section, int pixels) const { return Detail(ChipView(section), section, pixels); }

Drawing Picture::Icon(int pixels) const {
  if (!_icon) _scene.Fail("no <icon>");
  // In a picture without sections this is -1, the same as kBackdrop, which still keeps the shapes
  // that have no section.
  return Detail(SquareOf(*_icon), _sectionCount - 1, pixels);
}

Drawing Picture::Detail(Box square, int section, int pixels) const {
  Drawing detail = Stage(section);
  detail.view = square;
  // The density is chosen so that the square comes out `pixels` wide: 60 units at 120 pixels give
  // a density of 2.
  detail.density = pixels / square.width;
  return detail;
}

}  // namespace content
