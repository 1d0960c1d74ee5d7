/*
 * Turns the text attributes of a template object into a Placement. Read takes them one at a time
 * and in any order, so size and margin are only stored there; Result combines them with the
 * anchors at the end.
 */
#include "engine/scene/placement_reader.h"

#include <stdexcept>
#include <utility>

#include "engine/scene/field_codec.h"

namespace engine {
namespace {

// Each entry gives the lower and the upper anchor. An axis where they are equal is a point; where
// they differ, the object stretches.
const std::pair<std::string_view, Rect> kAnchors[] = {
    {"center", {{.5f, .5f}, {.5f, .5f}}}, {"top", {{.5f, 1}, {.5f, 1}}},
    {"bottom", {{.5f, 0}, {.5f, 0}}},     {"left", {{0, .5f}, {0, .5f}}},
    {"right", {{1, .5f}, {1, .5f}}},      {"top-left", {{0, 1}, {0, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},      {"bottom-left", {{0, 0}, {0, 0}}},
    {"bottom-right", {{1, 0}, {1, 0}}},   {"fill", {{0, 0}, {1, 1}}},
    {"fill-x", {{0, .5f}, {1, .5f}}},     {"fill-y", {{.5f, 0}, {.5f, 1}}},
    {"fill-top", {{0, 1}, {1, 1}}},       {"fill-bottom", {{0, 0}, {1, 0}}},
    {"fill-left", {{0, 0}, {0, 1}}},      {"fill-right", {{1, 0}, {1, 1}}},
};

std::optional<Rect> NamedAnchor(std::string_view name) {
  for (const auto& [known, anchor] : kAnchors) {
    if (known == name) return anchor;
  }
  return std::nullopt;
}

Vec2 Pair(std::string_view text) {
  const auto n = ParseNumbers(text, 2);
  return {n[0], n[1]};
}

Rect Corners(std::string_view text) {
  const auto n = ParseNumbers(text, 4);
  return {{n[0], n[1]}, {n[2], n[3]}};
}

}  // namespace

void PlacementReader::Read(std::string_view name, std::string_view value) {
  const auto named = NamedAnchor(value);
  if (name == "anchor") {
    const Rect anchor = named ? *named : Corners(value);
    _placement.anchorMin = anchor.min;
    _placement.anchorMax = anchor.max;
  } else if (name == "pivot") {
    // The middle of a named anchor serves as the pivot: top-left gives 0,1.
    _placement.pivot = named ? named->center() : Pair(value);
  } else if (name == "at") {
    _placement.anchoredPosition = Pair(value);
  } else if (name == "size") {
    _size = Pair(value);
  } else if (name == "margin") {
    const auto n = ParseNumbers(value, 4);
    _margin = {n[0], n[1], n[2], n[3]};
  } else if (name == "scale") {
    _placement.scale = Pair(value);
  } else if (name == "rotation") {
    _placement.rotation = ParseNumbers(value, 1)[0];
  } else {
    throw std::runtime_error("no such attribute");
  }
}

RectTransform::Placement PlacementReader::Result() const {
  RectTransform::Placement result = _placement;
  result.sizeDelta = _size.value_or(Vec2(0));
  const Vec2 lower(_margin.left, _margin.bottom);
  for (int axis : {0, 1}) {
    if (result.anchorMin[axis] == result.anchorMax[axis]) continue;
    // On a stretched axis the margins replace any size given. With left 10, right 30 and pivot
    // 0.5, sizeDelta is -40 and the position moves by 10 - 20 = -10, which puts the edges at 10
    // and -30 from their anchors.
    result.sizeDelta[axis] = -_margin.total()[axis];
    result.anchoredPosition[axis] += lower[axis] + result.sizeDelta[axis] * result.pivot[axis];
  }
  return result;
}

}  // namespace engine
