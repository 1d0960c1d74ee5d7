/*
 * Flattens a scene into leaves in drawing order, each with its surrounding groups and its mount,
 * then joins neighbouring leaves of equal mount into one piece. The subclass's MountOf runs during
 * the first pass, outer elements before inner ones, and ViewOf during the second. Leaves point
 * into the scene and are not cleared, so a cutter serves one Cut.
 */
#include "content/rig/cutter.h"

#include <algorithm>

#include "content/art/picture.h"
#include "content/art/transform.h"

namespace content {
namespace {

/// A group without its children. A filter's region follows the size of what it is applied to, and would cut
/// off the shadow of a small share of the group.
Element Shell(const Element& group) {
  Element shell{.name = group.name, .attributes = group.attributes, .where = group.where};
  Artwork::UnboundFilter(shell);
  return shell;
}

}  // namespace

std::vector<RigSource::Piece> Cutter::Cut(const Artwork& artwork, const Element& scene) {
  CollectLeaves(scene, {}, {});
  std::vector<RigSource::Piece> pieces;
  for (auto leaf = _leaves.begin(); leaf != _leaves.end();) {
    const Mount mount = leaf->mount;
    Element run{"g"};
    std::vector<const Element*> open;
    for (; leaf != _leaves.end() && leaf->mount == mount; open = leaf++->groups) {
      // Groups shared with the previous leaf are still open, each as the last child of its parent;
      // the others get a new shell. After a leaf in A and B, one in A and C reuses A and adds C.
      const auto shared = std::ranges::mismatch(leaf->groups, open).in1;
      Element* parent = &run;
      for (auto group = leaf->groups.begin(); group != leaf->groups.end(); ++group) {
        if (group >= shared) parent->children.push_back(Shell(**group));
        parent = &parent->children.back();
      }
      parent->children.push_back(*leaf->shape);
    }
    pieces.push_back(
        {mount.bone, mount.skin, {artwork.Markup(run), ViewOf(mount.bone), kArtDensity, scene.where}});
  }
  return pieces;
}

bool Cutter::HoldsMarks(const Element& element) const {
  return std::ranges::any_of(element.children,
                             [&](const Element& child) { return IsMarked(child) || HoldsMarks(child); });
}

void Cutter::CollectLeaves(const Element& group, const engine::Affine& toScene, Mount mount) {
  for (const Element& child : group.children) {
    const bool marked = IsMarked(child), divided = HoldsMarks(child);
    const engine::Affine childToScene = marked || divided ? toScene * TransformOf(child) : toScene;
    // The mount is made before the leaf test, so an empty marked group still gets its bone though
    // it yields no piece.
    const Mount childMount = marked ? MountOf(child, childToScene, mount) : mount;
    if (divided) {
      _openGroups.push_back(&child);
      CollectLeaves(child, childToScene, childMount);
      _openGroups.pop_back();
    } else if (child.name != "g" || !child.children.empty()) {
      _leaves.push_back({_openGroups, &child, childMount});
    }
  }
}

engine::Vec2 PivotOf(const Element& element, const engine::Affine& toScene) {
  // The pivot is read in the coordinates of the element's children, as toScene already includes
  // the element's own transform.
  const Point pivot = PointOf(element, "pivot");
  return toScene * engine::Vec2(pivot.x, pivot.y);
}

}  // namespace content
