#pragma once

#include "engine/render/batches.h"
#include "engine/render/polygon.h"
#include "engine/text/glyph_cache.h"

namespace engine {

/// What shapes are filled with, and the space they are given in.
struct Brush {
  const Texture* texture = nullptr;  ///< Without one, plain colour.
  Affine toWorld;
  bool opaque = false;  ///< The texture lets nothing through.
  bool additive = false;
  const Effects* effects = nullptr;
  Rect effectFrame;    ///< The rectangle that the effects play over.
  Rect solid, hollow;  ///< As in `Sprite`.

  static Brush Of(const Sprite* sprite, const Affine& toWorld) {
    if (!sprite) return {nullptr, toWorld, true};
    return {.texture = sprite->texture.get(),
            .toWorld = toWorld,
            .opaque = sprite->opaque,
            .solid = sprite->solid,
            .hollow = sprite->hollow};
  }
};

/// Takes what graphics draw, back to front, clips it and sorts it into `Batches` for the `Renderer`. Whatever
/// is off screen or lies under something opaque that fills the screen never gets that far.
class Painter {
 public:
  /// Starts a picture of `camera`, in world units, that will be `pixels` large.
  void Begin(const Rect& camera, Vec2 pixels);

  /// The patches tile a rectangle, from its bottom left corner to its top right one.
  void Draw(const Brush& brush, std::span<const Patch> patches, const Color& color);
  void Draw(const Brush& brush, const Patch& patch, const Color& color) {
    Draw(brush, std::span(&patch, 1), color);
  }
  void Draw(Brush brush, const Polygon& polygon);

  /// Until the matching `Pop`, only what is inside shows.
  void PushClip(const Rect& world);
  void PushMask(const Brush& brush, const Patches& shape);
  void Pop();
  /// World bounds outside which nothing shows just now.
  const Rect& clip() const { return _clips.back().bounds; }

  const Affine& worldToPixels() const { return _worldToPixels; }
  GlyphCache& glyphs() { return _glyphs; }

  const Batches& batches() const { return _batches; }
  /// Whether every pixel is painted over, which saves clearing them.
  bool coversScreen() const { return _coversScreen; }

 private:
  struct Shape {
    const Texture* texture;
    Patches patches;
    Affine toWorld, fromWorld;
    Rect core;  ///< Where it lets everything through; `patches` then go round this.
  };

  struct Clip {
    Rect bounds;
    std::optional<Shape> mask;
  };

  float ShareOfScreen(const Affine& toWorld, const Rect& place) const;
  /// From here on, an opaque brush is one that goes unblended. `covers` says that the sprite's solid pixels
  /// would.
  void DrawAroundCore(const Brush& brush, const Patch& patch, const Color& color, bool covers);
  void Fill(const Brush& brush, Polygon polygon);
  void DrawMasked(const Brush& brush, Polygon polygon, const Shape& mask);
  /// `polygon` is clipped and in world units; `maskPatch` is the part of the mask that it lies in.
  void Emit(const Brush& brush, const Polygon& polygon, const Patch* maskPatch);
  void EmitUnmasked();
  Material MaterialOf(const Brush& brush, bool masked) const;

  Batches _batches;
  GlyphCache _glyphs;
  std::vector<Clip> _clips;
  /// What fell in the mask's core. It waits, so as to be drawn in one run instead of in turns with the rest.
  std::vector<std::pair<Brush, Polygon>> _unmasked;
  Affine _worldToScreen, _worldToPixels;
  bool _coversScreen = false;
};

}  // namespace engine
