#pragma once

#include <map>
#include <optional>

#include "content/art/artwork.h"
#include "content/art/drawing.h"

namespace content {

inline constexpr Box kStoryFrame{0, 0, 580, 640};

/// A <picture>: a still for the daily challenge, or a story's picture that grows section by section.
class Picture {
 public:
  /// The stage before any section has appeared.
  static constexpr int kBackdrop = -1;

  Picture(const Element& source, const Kit& kit);

  const Artwork& artwork() const { return _artwork; }
  /// The shapes alone, without chips, icon, emblem and quiz spot.
  const Element& scene() const { return _scene; }
  Box frame() const { return _frame; }
  /// Story pictures have the standard size and are seen through the arch.
  bool isStory() const { return !_scene.Has("size"); }
  int sectionCount() const { return _sectionCount; }
  const std::optional<Point>& quizSpot() const { return _quizSpot; }
  const std::optional<Element>& emblem() const { return _emblem; }
  bool HasChip(int section) const { return _chips.contains(section); }
  bool HasIcon() const { return _icon.has_value(); }

  /// The picture as it stands after `section`.
  Drawing Stage(int section) const;
  Drawing Finished() const { return Stage(_sectionCount - 1); }
  Box ChipView(int section) const;
  /// The squares that the chips and the archive show, `pixels` across.
  Drawing Chip(int section, int pixels) const;
  Drawing Icon(int pixels) const;

 private:
  Drawing Detail(Box square, int section, int pixels) const;

  Artwork _artwork;
  Element _scene;
  Box _frame;
  int _sectionCount = 0;
  std::map<int, Element> _chips;
  std::optional<Element> _icon;
  std::optional<Element> _emblem;
  std::optional<Point> _quizSpot;
};

/// The box that an element's size="W,H" gives, from the origin.
Box SizeOf(const Element& element);
/// Pixels to a design unit for a sprite or rig; its density="0.5" halves the usual number.
float DensityOf(const Element& element);
/// The point that an attribute gives as "x,y"; the origin if the element has no such attribute.
Point PointOf(const Element& element, std::string_view attribute);

}  // namespace content
