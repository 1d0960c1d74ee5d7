/*
 * Translates a rig from drawing coordinates, y down, to the engine's, y up around the rig's
 * origin, and writes it as XML. Bones, skins and pieces are referred to by position, so they are
 * written in the order of their vectors. Sprites comes first: its output is packed into an atlas,
 * and ToXml needs that atlas's index to find where the art lies.
 */
#include "content/rig/rig_source.h"

#include <optional>

#include "engine/assets/atlas.h"

namespace content {
namespace {

using engine::Rect;
using engine::Vec2;

/// How far from its art a guessed pivot may lie.
constexpr float kPivotReach = 24;

// With the origin at (100, 80), the point (130, 60) becomes (30, 20).
Vec2 ToEngine(const RigSource& rig, Vec2 point) { return {point.x - rig.origin.x, rig.origin.y - point.y}; }
Vec2 BottomLeft(const RigSource& rig, Box box) { return ToEngine(rig, {box.x, box.y + box.height}); }

Element At(std::string name, Vec2 point) {
  return Element{std::move(name)}.Set("x", point.x).Set("y", point.y);
}

/// For each bone, the box around what it and its descendants carry.
std::vector<std::optional<Rect>> ArtBounds(const RigSource& rig, const std::string& atlasIndex) {
  const engine::SpriteAtlas atlas("", atlasIndex, [](int) { return nullptr; });
  std::vector<std::optional<Rect>> bounds(rig.bones.size());
  for (size_t i = 0; i < rig.pieces.size(); ++i) {
    const Vec2 corner = BottomLeft(rig, rig.pieces[i].drawing.view);
    // The lookup relies on Sprites() naming each sprite by its piece's index. Content boxes are
    // measured from the lower left corner of the piece's view.
    for (const engine::Sprite& sprite : atlas.Fragments(std::to_string(i))) {
      const Rect art{corner + sprite.content.min, corner + sprite.content.max};
      // Art also counts for its bone's ancestors, up to the root, whose parent is kNone.
      for (int bone = rig.pieces[i].bone; bone != RigSource::kNone; bone = rig.bones[bone].parent) {
        const Rect soFar = bounds[bone].value_or(art);
        bounds[bone] = Rect{glm::min(soFar.min, art.min), glm::max(soFar.max, art.max)};
      }
    }
  }
  return bounds;
}

Element Describe(const RigSource::Bone& bone, Vec2 pivot, const std::optional<Rect>& art) {
  // With art from x 100 to 200, a guess at x 80 stays, being within 24, while one at 70 moves to
  // the middle, 150. A pivot that was given is kept wherever it lies.
  if (bone.pivotIsGuess && art && !Rect{art->min - kPivotReach, art->max + kPivotReach}.Contains(pivot)) {
    pivot = art->center();
  }
  return At("bone", pivot)
      .Set("name", bone.name)
      .Set("parent", bone.parent)
      .Set("alpha", bone.hidden ? 0 : 1);
}

Element Describe(const RigSource::Curve& curve) {
  // Flipping y reverses vertical moves and the sense of turns: a move of (0, 36) becomes (0, -36)
  // and a turn of 90 becomes -90. Scale and alpha stay.
  const Vec2 signs(curve.property == "rotate" ? -1 : 1, curve.property == "move" ? -1 : 1);
  Element element = Element{curve.property}.Set("bone", curve.bone);
  if (curve.headStart != 0) element.Set("headStart", curve.headStart);
  for (const RigSource::Key& key : curve.keys) {
    element.children.push_back(At("key", key.value * signs).Set("time", key.time).Set("ease", key.ease));
  }
  return element;
}

Element Describe(std::string name, const std::vector<RigSource::Curve>& curves) {
  Element element{std::move(name)};
  for (const RigSource::Curve& curve : curves) element.children.push_back(Describe(curve));
  return element;
}

}  // namespace

std::vector<SpriteSource> RigSource::Sprites() const {
  std::vector<SpriteSource> sprites;
  for (const Piece& piece : pieces) {
    sprites.push_back({std::to_string(sprites.size()), piece.drawing, SpriteSource::Cut::Fragments});
  }
  return sprites;
}

std::string RigSource::ToXml(const std::string& atlasIndex) const {
  const Vec2 corner = BottomLeft(*this, frame);
  Element rig{"rig"};
  rig.Set("left", corner.x).Set("bottom", corner.y);
  rig.Set("right", corner.x + frame.width).Set("top", corner.y + frame.height);

  for (const std::string& skin : skins) rig.children.push_back(Element{"skin"}.Set("name", skin));
  const std::vector<std::optional<Rect>> art = ArtBounds(*this, atlasIndex);
  for (size_t i = 0; i < bones.size(); ++i) {
    rig.children.push_back(Describe(bones[i], ToEngine(*this, bones[i].pivot), art[i]));
  }
  for (int i = 0; i < std::ssize(pieces); ++i) {
    Element piece = At("piece", BottomLeft(*this, pieces[i].drawing.view));
    rig.children.push_back(piece.Set("sprite", i).Set("bone", pieces[i].bone).Set("skin", pieces[i].skin));
  }
  // Bound by position, so the order of Animation's members matters here.
  for (const auto& [name, duration, curves] : animations) {
    rig.children.push_back(Describe("animation", curves).Set("name", name).Set("duration", duration));
  }
  rig.children.push_back(Describe("ambient", ambient));
  return rig.ToXml();
}

}  // namespace content
