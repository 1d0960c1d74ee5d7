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
  Rect effectFrame;  ///< The rectangle that the effects play over.

  static Brush Of(const Sprite* sprite, const Affine& toWorld) {
    return sprite ? Brush{sprite->texture.get(), toWorld, sprite->opaque} : Brush{nullptr, toWorld, true};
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
  void PushMask(const Texture* texture, const Patches& shape, const Affine& toWorld);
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
  };

  struct Clip {
    Rect bounds;
    std::optional<Shape> mask;
  };

  /// From here on, an opaque brush is one that goes unblended.
  void Fill(const Brush& brush, Polygon polygon);
  void DrawMasked(const Brush& brush, Polygon polygon, const Shape& mask);
  /// `polygon` is clipped and in world units; `maskPatch` is the part of the mask that it lies in.
  void Emit(const Brush& brush, const Polygon& polygon, const Patch* maskPatch);
  Material MaterialOf(const Brush& brush) const;

  Batches _batches;
  GlyphCache _glyphs;
  std::vector<Clip> _clips;
  Affine _worldToScreen, _worldToPixels;
  bool _coversScreen = false;
};

}  // namespace engine
