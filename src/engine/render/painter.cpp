/*
 * Turns what graphics draw into triangles sorted by material. Begin puts the camera at the bottom
 * of the clip stack; after that, shapes go from the brush's space to world units, are cut to the
 * clip on top and, under a mask, to the mask's patches. Emit then converts the corners to
 * fractions of the screen for Batches. Every push needs its Pop, and the camera's entry has to
 * stay, since clip() and Draw read the stack unchecked.
 */
#include "engine/render/painter.h"

#include "engine/render/bitmap.h"

namespace engine {
namespace {

/// An opaque shape that takes less of the screen gains less from going unblended than its own call costs.
constexpr float kLeastOpaqueShare = 0.1f;
/// A hollow that takes less is not worth the triangles that go round it.
constexpr float kLeastHollowShare = 0.01f;
/// In pixels: what rounding may leave between a screen-filling rectangle and the screen's edge.
constexpr float kCoverSlack = 0.25f;

// Blending adds the source as it is and keeps one minus its alpha of what lies below, so an
// additive colour carries alpha 0 and only brightens. Half-transparent white becomes 128, 128,
// 128, 128, or 128, 128, 128, 0 when additive.
std::array<std::uint8_t, 4> Premultiplied(const Color& color, bool additive) {
  const float alpha = glm::clamp(color.a, 0.f, 1.f);
  return {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha),
          ToByte(additive ? 0 : alpha)};
}

bool HasEffects(const Brush& brush) { return brush.effects && brush.effects->any(); }
bool IsUpright(const Affine& transform) { return transform.x.y == 0 && transform.y.x == 0; }

}  // namespace

void Painter::Begin(const Rect& camera, Vec2 pixels) {
  _worldToScreen = Affine::From(camera.min, 0, camera.size()).Inverse();
  _worldToPixels = Affine::From(Vec2(0), 0, pixels) * _worldToScreen;
  _clips.assign(1, {camera});
  _batches.Clear();
  _glyphs.BeginFrame();
  _coversScreen = false;
}

void Painter::Draw(const Brush& brush, std::span<const Patch> patches, const Color& color) {
  if (patches.empty()) return;
  const Rect whole{patches.front().place.min, patches.back().place.max};
  const Rect shown = brush.toWorld.Bounds(whole).Intersection(clip());
  if (shown.empty()) return;

  const Vec2 screen = _clips.front().bounds.size();
  const bool covers = color.a >= 1 && !brush.additive && !HasEffects(brush);
  const bool solid = covers && brush.opaque;
  // Both sizes are in world units and the shown part lies within the camera, so nearly equal sizes
  // mean that it fills the screen. With no mask in force nothing waits in _unmasked either, so all
  // that was drawn before can go.
  if (solid && !_clips.back().mask && IsUpright(brush.toWorld) &&
      glm::length(_worldToPixels.Direction(screen - shown.size())) < kCoverSlack) {
    _batches.Clear();
    _coversScreen = true;
  }
  Brush judged = brush;
  judged.opaque = solid && ShareOfScreen(brush.toWorld, whole) >= kLeastOpaqueShare;
  for (const Patch& patch : patches) DrawAroundCore(judged, patch, color, covers);
}

// The determinant turns a world area into a fraction of the camera's: for a camera of 10 by 5 it
// is 1/50, so 5 by 1 units give 0.1. A turned place counts with its bounding box.
float Painter::ShareOfScreen(const Affine& toWorld, const Rect& place) const {
  const Rect shown = toWorld.Bounds(place).Intersection(clip());
  return shown.empty() ? 0 : shown.width() * shown.height() * _worldToScreen.determinant();
}

// A large solid middle goes unblended, which also spares the device what lies under it; a hollow one is left
// out.
void Painter::DrawAroundCore(const Brush& brush, const Patch& patch, const Color& color, bool covers) {
  Rect core = patch.PlaceOf(brush.solid);
  const bool isSolid = covers && ShareOfScreen(brush.toWorld, core) >= kLeastOpaqueShare;
  // Without a large solid core the hollow one is tried; if that is too small as well, the patch is
  // drawn whole.
  if (!isSolid) core = patch.PlaceOf(brush.hollow);
  if (!IsUpright(brush.toWorld) || ShareOfScreen(brush.toWorld, core) < kLeastHollowShare) {
    return Fill(brush, Polygon(patch, color));
  }

  Brush unblended = brush;
  unblended.opaque = true;
  if (isSolid) Fill(unblended, Polygon(patch.Within(core), color));
  for (const Patch& part : Patches::Around(patch, core)) Fill(brush, Polygon(part, color));
}

void Painter::Draw(Brush brush, const Polygon& polygon) {
  brush.opaque = false;
  Fill(brush, polygon);
}

void Painter::Fill(const Brush& brush, Polygon polygon) {
  polygon.Transform(brush.toWorld);
  polygon.ClipTo(clip());
  if (polygon.empty()) return;
  if (const auto& mask = _clips.back().mask) {
    DrawMasked(brush, polygon, *mask);
  } else {
    Emit(brush, polygon, nullptr);
  }
}

void Painter::PushClip(const Rect& world) {
  _clips.push_back({clip().Intersection(world), _clips.back().mask});
}

void Painter::PushMask(const Brush& brush, const Patches& shape) {
  // What waits belongs under the clip that is still on top, and has to come before anything drawn
  // inside the new mask.
  EmitUnmasked();
  Shape mask{brush.texture, shape, brush.toWorld, brush.toWorld.Inverse()};
  const Rect core = std::ranges::size(shape) == 1 ? shape.begin()->PlaceOf(brush.solid) : Rect();
  if (ShareOfScreen(brush.toWorld, core) >= kLeastOpaqueShare) {
    mask.patches = Patches::Around(*shape.begin(), core);
    mask.core = core;
  }
  _clips.push_back({clip(), mask});
}

void Painter::Pop() {
  EmitUnmasked();
  _clips.pop_back();
}

void Painter::DrawMasked(const Brush& brush, Polygon polygon, const Shape& mask) {
  // In the mask's own space its patches are upright rectangles, so ClipTo serves even for a turned
  // mask.
  polygon.Transform(mask.fromWorld);
  for (const Patch& patch : mask.patches) {
    Polygon part = polygon;
    part.ClipTo(patch.place);
    part.Transform(mask.toWorld);
    if (!part.empty()) Emit(brush, part, &patch);
  }
  if (mask.core.empty()) return;
  polygon.ClipTo(mask.core);
  polygon.Transform(mask.toWorld);
  // The core and the patches round it do not overlap, so drawing this later leaves the picture the
  // same. The copied brush still points to its effects, which must live until the next PushMask or
  // Pop.
  if (!polygon.empty()) _unmasked.emplace_back(brush, polygon);
}

void Painter::EmitUnmasked() {
  for (const auto& [brush, polygon] : _unmasked) Emit(brush, polygon, nullptr);
  _unmasked.clear();
}

void Painter::Emit(const Brush& brush, const Polygon& polygon, const Patch* maskPatch) {
  const Rect bounds = _worldToScreen.Bounds(polygon.bounds());
  const Material material = MaterialOf(brush, maskPatch != nullptr);
  const Affine toBrush = material.effects ? brush.toWorld.Inverse() : Affine();
  const auto vertexOf = [&](const Polygon::Corner& corner) {
    return Vertex{_worldToScreen * corner.position, corner.uv, Premultiplied(corner.color, brush.additive),
                  maskPatch ? maskPatch->UvAt(_clips.back().mask->fromWorld * corner.position) : Vec2(0),
                  toBrush * corner.position - brush.effectFrame.center()};
  };

  std::vector<Vertex>& vertices = _batches.For(material, bounds);
  const Vertex first = vertexOf(polygon.begin()[0]);
  Vertex previous = vertexOf(polygon.begin()[1]);
  // The corners fan out from the first, which works because the shape is convex: five corners give
  // three triangles, so nine vertices.
  for (int i = 2; i < polygon.size(); ++i) {
    const Vertex next = vertexOf(polygon.begin()[i]);
    vertices.insert(vertices.end(), {first, previous, next});
    previous = next;
  }
}

Material Painter::MaterialOf(const Brush& brush, bool masked) const {
  // A mask can let part of a pixel through, so what it covers has to blend; its core arrives here
  // unmasked and may stay opaque.
  Material material{.texture = brush.texture, .opaque = brush.opaque && !masked};
  if (masked) material.mask = _clips.back().mask->texture;
  if (HasEffects(brush)) {
    material.effects = *brush.effects;
    material.effectSize = brush.effectFrame.size();
  }
  return material;
}

}  // namespace engine
