/*
 * Builds a rig from an artwork whose elements name their bones and skins. Cut calls back into
 * MountOf, which adds bones and skins as it meets them, so the frame has to be set before the cut
 * and the animations read after it. The finished rig is moved out, so a reader serves one Read.
 */
#include "content/rig/puppet.h"

#include <algorithm>
#include <utility>

#include "content/art/picture.h"
#include "content/rig/animation_reader.h"
#include "content/rig/cutter.h"

namespace content {
namespace {

/// Art may reach this far outside the rig's frame.
constexpr float kOverhang = 200;

class PuppetCutter : public Cutter {
 public:
  RigSource Read(const Artwork& artwork) {
    // Works on a copy without the animations, which would otherwise be cut as art. Leaves point
    // into the copy, so it must live until Cut returns.
    Element scene = artwork.root();
    std::erase_if(scene.children, IsAnimation);
    _rig.frame = SizeOf(scene);
    const Point origin =
        scene.Has("origin") ? PointOf(scene, "origin") : Point{_rig.frame.width / 2, _rig.frame.height / 2};
    _rig.origin = {origin.x, origin.y};
    _rig.pieces = Cut(artwork, scene);
    for (RigSource::Piece& piece : _rig.pieces) piece.drawing.density = DensityOf(scene);
    for (const Element& child : artwork.root().children) {
      // Each animation joins the rig before the next is read, so a later one can start from it.
      if (IsAnimation(child)) _rig.animations.push_back(ReadAnimation(child, _rig));
    }
    return std::move(_rig);
  }

 private:
  static bool IsAnimation(const Element& element) { return element.name == "animation"; }

  bool IsMarked(const Element& element) const override {
    return element.Has("bone") || element.Has("skin") || element.Has("hidden");
  }

  Mount MountOf(const Element& element, const engine::Affine& toScene, Mount mount) override {
    if (element.Has("skin")) mount.skin = SkinNamed(element.Get("skin"));
    if (!element.Has("bone") && !element.Has("hidden")) return mount;

    // A bone may be named again, to carry art at another depth.
    const auto known = std::ranges::find(_rig.bones, element.Require("bone"), &RigSource::Bone::name);
    // For a new name the distance equals the bone count, which is the index that push_back is
    // about to give it. A known bone keeps the parent, pivot and hidden state of its first
    // mention.
    const int parent = std::exchange(mount.bone, known - _rig.bones.begin());
    if (known == _rig.bones.end()) {
      _rig.bones.push_back(
          {element.Get("bone"), parent, PivotOf(element, toScene), element.Get("hidden") == "true"});
    }
    return mount;
  }

  Box ViewOf(int) const override { return _rig.frame.Grown(kOverhang); }

  int SkinNamed(const std::string& name) {
    const int index = std::ranges::find(_rig.skins, name) - _rig.skins.begin();
    if (index == std::ssize(_rig.skins)) _rig.skins.push_back(name);
    return index;
  }

  RigSource _rig;
};

}  // namespace

RigSource ReadPuppet(const Element& source, const Kit& kit) {
  return PuppetCutter().Read(Artwork(source, kit));
}

}  // namespace content
