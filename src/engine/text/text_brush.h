#pragma once

#include "engine/render/painter.h"
#include "engine/text/text_layout.h"

namespace engine {

/// Paints the characters of a laid-out text. Upright text at rest lands on the pixel grid, in glyphs of its
/// exact size. While it is being scaled it borrows glyphs from a few fixed sizes, so that a tween does not
/// render a new set in every frame.
class TextBrush {
 public:
  TextBrush(Painter& painter, const Affine& layoutToWorld, bool beingScaled);

  bool Shows(const TextLayout::Line& line) const;
  void DrawGlyph(const TextLayout::Character& character, const Color& color);
  /// Without a sprite, a ruled blank.
  void DrawInline(const TextLayout::Character& character, const Sprite* sprite, const Color& color);

 private:
  Painter& _painter;
  Affine _toWorld, _pixelsToWorld;
  float _pixelsPerUnit;
  bool _beingScaled, _onGrid;
};

}  // namespace engine
