#include "content/art/picture.h"

#include <algorithm>

namespace content {
namespace {

constexpr Box kStoryFrame{0, 0, 580, 640};

int CountSections(const Element& element) {
  int count = element.Has("section") ? element.Integer("section") + 1 : 0;
  if (element.Has("section") && count < 1) element.Fail("sections count from 0");
  for (const Element& child : element.children) count = std::max(count, CountSections(child));
  return count;
}

void KeepStage(Element& element, int section) {
  std::erase_if(element.children, [&](const Element& child) {
    return (child.Has("section") && child.Integer("section") > section) ||
           (child.Has("until") && child.Integer("until") <= section);
  });
  for (Element& child : element.children) KeepStage(child, section);
}

}  // namespace

Box SizeOf(const Element& element) {
  const std::vector<float> size = element.Numbers("size", 2);
  if (size[0] <= 0 || size[1] <= 0) element.Fail("the size must be above zero");
  return {0, 0, size[0], size[1]};
}

Point PointOf(const Element& element, std::string_view attribute) {
  if (!element.Has(attribute)) return {};
  const std::vector<float> point = element.Numbers(attribute, 2);
  return {point[0], point[1]};
}

Picture::Picture(const Element& source, const Kit& kit)
    : _artwork(source, kit),
      _scene{.name = source.name, .attributes = source.attributes, .where = source.where},
      _frame(source.Has("size") ? SizeOf(source) : kStoryFrame) {
  for (const Element& child : _artwork.root().children) {
    if (child.name == "chip") {
      if (!_chips.emplace(child.Integer("section"), child).second) child.Fail("a second chip for one section");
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
  _sectionCount = CountSections(_scene);
}

Drawing Picture::Stage(int section) const {
  Element stage = _scene;
  KeepStage(stage, section);
  return {.markup = _artwork.Markup(stage), .view = _frame, .where = _scene.where};
}

Drawing Picture::Chip(int section, int pixels) const {
  if (!HasChip(section)) _scene.Fail("no <chip> for section " + std::to_string(section));
  return Detail(_chips.at(section), section, pixels);
}

Drawing Picture::Icon(int pixels) const {
  if (!_icon) _scene.Fail("no <icon>");
  return Detail(*_icon, _sectionCount - 1, pixels);
}

Drawing Picture::Detail(const Element& square, int section, int pixels) const {
  const std::vector<float> view = square.Numbers("view", 3);
  if (view[2] <= 0) square.Fail("the view's size must be above zero");
  Drawing detail = Stage(section);
  detail.view = {view[0], view[1], view[2], view[2]};
  detail.density = pixels / view[2];
  return detail;
}

}  // namespace content
