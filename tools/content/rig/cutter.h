#pragma once

#include <vector>

#include "content/art/artwork.h"
#include "content/rig/rig_source.h"

namespace content {

/// Cuts a drawing into the pieces of a rig. Shapes that follow one another on the same bone and skin become
/// one piece, whatever groups they are in. What makes a bone is for the subclass to say.
class Cutter {
 public:
  virtual ~Cutter() = default;

 protected:
  /// What a shape moves and shows with.
  struct Mount {
    int bone = RigSource::kRoot;
    int skin = RigSource::kNone;
    bool operator==(const Mount&) const = default;
  };

  /// The pieces of `scene`, an element of `artwork`, in drawing order.
  std::vector<RigSource::Piece> Cut(const Artwork& artwork, const Element& scene);

  virtual bool IsMarked(const Element& element) const = 0;
  /// The mount of a marked element's shapes; `toScene` takes its children's coordinates to the scene's.
  virtual Mount MountOf(const Element& element, const engine::Affine& toScene, Mount outer) = 0;
  /// The part of the plane in which a bone's art is kept.
  virtual Box ViewOf(int bone) const = 0;

 private:
  /// A shape, or a group that stays whole, with the groups around it.
  struct Leaf {
    std::vector<const Element*> groups;
    const Element* shape;
    Mount mount;
  };

  bool HoldsMarks(const Element& element) const;
  void CollectLeaves(const Element& group, const engine::Affine& toScene, Mount mount);

  std::vector<const Element*> _openGroups;
  std::vector<Leaf> _leaves;
};

/// An element's `pivot`, in the scene's coordinates.
engine::Vec2 PivotOf(const Element& element, const engine::Affine& toScene);

}  // namespace content
