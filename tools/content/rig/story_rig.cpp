/*
 * Builds a rig from a story picture: elements with a section or until become layers that come and
 * go, and elements with a loop move on bones of their own. The cut fills the bones, layers and
 * ambient curves, and the animations are made from the layers afterwards. Each section gets a show
 * animation, which brings layers in and takes them out, and a loop animation, which holds the
 * result.
 */
#include "content/rig/story_rig.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "content/rig/cutter.h"
#include "content/rig/motions.h"

namespace content {
namespace {

using engine::Vec2;

/// Art that moves is kept this far outside the frame, so that its cut edge never comes into view.
constexpr float kMovingOverhang = 60;
constexpr float kSpinningOverhang = 300;
constexpr float kStaggerSeconds = 0.2f;
constexpr float kLongestStaggerSeconds = 1.2f;
constexpr float kShortestShowSeconds = 1.2f;
constexpr float kLoopSeconds = 2;
/// Its multiples spread evenly, so that no two loops keep step.
constexpr float kGoldenRatio = 0.618034f;

/// A bone that shows from one section until another.
struct Layer {
  const Element* element;
  int bone;
  int from = Picture::kBackdrop;
  int until = std::numeric_limits<int>::max();

  // From 1 until 3 means shown after sections 1 and 2, and gone after 3.
  bool ShowsAfter(int section) const { return from <= section && section < until; }
};

class PictureCutter : public Cutter {
 public:
  RigSource Read(const Picture& picture) {
    _rig.frame = picture.frame();
    _rig.origin = {_rig.frame.width / 2, _rig.frame.height / 2};
    _rig.pieces = Cut(picture.artwork(), picture.scene());
    _rig.animations.push_back(Loop("loop_empty", Picture::kBackdrop));
    for (int section = 0; section < picture.sectionCount(); ++section) {
      _rig.animations.push_back(Show(section));
      _rig.animations.push_back(Loop("loop_" + std::to_string(section), section));
    }
    return std::move(_rig);
  }

 private:
  static bool IsLayer(const Element& element) { return element.Has("section") || element.Has("until"); }
  static bool Loops(const Element& element) {
    const std::string loop = element.Get("loop");
    return !loop.empty() && loop != "none";
  }

  bool IsMarked(const Element& element) const override { return IsLayer(element) || Loops(element); }

  Mount MountOf(const Element& element, const engine::Affine& toScene, Mount mount) override {
    // An element that is both gets two bones, the loop's inside the layer's, so that its entrance
    // and its loop can both move it without driving the same bone.
    if (IsLayer(element)) mount.bone = AddLayer(element, toScene, mount.bone);
    if (Loops(element)) mount.bone = AddLoop(element, toScene, mount.bone);
    return mount;
  }

  Box ViewOf(int bone) const override { return _rig.frame.Grown(_overhangs[bone]); }

  int AddBone(const Element& element, const engine::Affine& toScene, int parent, float overhang) {
    _rig.bones.push_back(
        {.parent = parent, .pivot = PivotOf(element, toScene), .pivotIsGuess = !element.Has("pivot")});
    // Grows in step with _rig.bones, since ViewOf looks up by bone index. A child has at least its
    // parent's overhang because it moves with the parent: a layer inside a spin keeps 300.
    _overhangs.push_back(std::max(overhang, _overhangs[parent]));
    return std::ssize(_rig.bones) - 1;
  }

  int AddLayer(const Element& element, const engine::Affine& toScene, int parent) {
    const bool moves = element.Get("enter", "fade") != "fade";
    Layer layer{&element, AddBone(element, toScene, parent, moves ? kMovingOverhang : 0)};
    if (element.Has("section")) layer.from = element.Integer("section");
    if (element.Has("until")) layer.until = element.Integer("until");
    if (layer.until <= layer.from) element.Fail("this would leave before it came");
    // A layer with just an until belongs to the backdrop, so it starts visible.
    _rig.bones[layer.bone].hidden = element.Has("section");
    return _layers.emplace_back(layer).bone;
  }

  int AddLoop(const Element& element, const engine::Affine& toScene, int parent) {
    const std::string loop = element.Get("loop");
    const int bone = AddBone(element, toScene, parent, loop == "spin" ? kSpinningOverhang : kMovingOverhang);
    // A pair of wings beats together.
    const float phase = std::fmod((loop == "flap" ? parent : bone) * kGoldenRatio, 1.f);
    // Bones 1, 2 and 3 begin about 0.618, 0.236 and 0.854 of the way through; wings under one
    // parent share the phase of its index. A negative determinant means that the art is mirrored.
    std::ranges::copy(LoopCurves(element, bone, toScene.determinant() < 0, phase),
                      std::back_inserter(_rig.ambient));
    return bone;
  }

  static RigSource::Curve Hold(const Layer& layer, int section) {
    return {"alpha", layer.bone, {{0, Vec2(layer.ShowsAfter(section) ? 1 : 0)}}};
  }

  RigSource::Animation Loop(std::string name, int section) const {
    RigSource::Animation loop{std::move(name), kLoopSeconds};
    // Sets the alpha of every layer, shown or not, so the animation describes the section without
    // relying on what played before.
    for (const Layer& layer : _layers) loop.curves.push_back(Hold(layer, section));
    return loop;
  }

  RigSource::Animation Show(int section) const {
    const auto arrivals = std::ranges::count(_layers, section, &Layer::from);
    // The gap shrinks beyond six arrivals: 3 come 0.2 s apart, 12 come 0.1 s apart, the last at
    // 1.1 s, for a show of 1.9 s. The inner max avoids dividing by zero when nothing arrives.
    const float stagger = std::min(kStaggerSeconds, kLongestStaggerSeconds / std::max<int>(1, arrivals));
    RigSource::Animation show{"show_" + std::to_string(section), kShortestShowSeconds};
    float start = 0;
    for (const Layer& layer : _layers) {
      if (layer.from == section) {
        std::ranges::copy(EntranceCurves(*layer.element, layer.bone, start), std::back_inserter(show.curves));
        show.duration = std::max(show.duration, start + kEntranceSeconds);
        start += stagger;
      } else if (layer.until == section) {
        // Departures start together at 0, without a stagger. No layer can both arrive and leave
        // here, as AddLayer requires until to be greater than from.
        show.curves.push_back({"alpha", layer.bone, {{0, Vec2(1)}, {kEntranceSeconds, Vec2(0)}}});
      } else {
        show.curves.push_back(Hold(layer, section));
      }
    }
    return show;
  }

  RigSource _rig;
  std::vector<float> _overhangs = {0};  ///< By bone.
  std::vector<Layer> _layers;
};

}  // namespace

RigSource RigPicture(const Picture& picture) { return PictureCutter().Read(picture); }

}  // namespace content
