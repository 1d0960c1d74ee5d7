/*
 * Draws single characters of a layout through a painter, choosing the size and position at which
 * glyphs look sharp. Text at rest and parallel to the pixel grid is snapped to it and rendered at
 * its exact size. Text that is being scaled moves freely and borrows from a few fixed sizes, so
 * that the glyph cache does not fill with a new size each frame.
 */
#include "engine/text/text_brush.h"

#include <cmath>

namespace engine {
namespace {

/// From this size in pixels up, nobody sees a glyph start half a pixel early.
constexpr float kLeastSizeWithoutPhases = 44;
constexpr float kSmallestFixedSize = 16;
constexpr float kFixedSizesPerDoubling = 2;

// In ems.
constexpr float kInlineDrop = 0.14f;
constexpr float kRuleThickness = 0.07f;
constexpr float kRuleInset = 0.06f;
constexpr float kInkOverhang = 0.25f;

// Rounds up to the next half power of two, so that glyphs are shrunk rather than enlarged: 20
// gives 2^4.5, about 22.6. Anything below 16 gives 16.
float FixedSizeFor(float pixelSize) {
  const float doublings = std::log2(std::max(pixelSize, kSmallestFixedSize));
  return std::exp2(std::ceil(doublings * kFixedSizesPerDoubling) / kFixedSizesPerDoubling);
}

}  // namespace

TextBrush::TextBrush(Painter& painter, const Affine& layoutToWorld, bool beingScaled)
    : _painter(painter),
      _toWorld(layoutToWorld),
      _pixelsToWorld(painter.worldToPixels().Inverse()),
      _beingScaled(beingScaled) {
  const Affine toPixels = painter.worldToPixels() * layoutToWorld;
  _pixelsPerUnit = std::max(toPixels.scale().x, toPixels.scale().y);
  _onGrid = !beingScaled && toPixels.x.y == 0 && toPixels.y.x == 0;
}

bool TextBrush::Shows(const TextLayout::Line& line) const {
  const float overhang = kInkOverhang * line.bounds.height();
  return _toWorld.Bounds({line.bounds.min - overhang, line.bounds.max + overhang}).Overlaps(_painter.clip());
}

void TextBrush::DrawGlyph(const TextLayout::Character& character, const Color& color) {
  if (character.glyph == 0) return;
  const float pixelSize = character.size * _pixelsPerUnit;
  Affine emToWorld = _toWorld * Affine::From(character.pen, 0, Vec2(character.size));
  int phase = 0;
  if (_onGrid) {
    const float phases = pixelSize < kLeastSizeWithoutPhases ? GlyphCache::kPhases : 1;
    const Vec2 pen = _painter.worldToPixels() * emToWorld.origin;
    // With 3 phases, a pen at 10.4 rounds to step 31, which is column 10 and phase 1. Rounding the
    // column down keeps the phase from 0 to 2 left of the origin too: -0.4 gives column -1 and
    // phase 2.
    const float steps = std::round(pen.x * phases), column = std::floor(steps / phases);
    phase = static_cast<int>(steps - column * phases);
    emToWorld.origin = _pixelsToWorld * Vec2(column, std::round(pen.y));
  }
  const GlyphCache::Entry& entry = _painter.glyphs().Find(
      character.font, character.glyph, _beingScaled ? FixedSizeFor(pixelSize) : pixelSize, phase);
  if (entry.page) _painter.Draw({entry.page, emToWorld}, entry.patch, color);
}

void TextBrush::DrawInline(const TextLayout::Character& character, const Sprite* sprite, const Color& color) {
  const Vec2 corner = character.pen - Vec2(0, kInlineDrop * character.size);
  const Vec2 inset(kRuleInset * character.size, 0);
  // A sprite is as wide as the advance and keeps its proportions: one of 64 by 32 with an advance
  // of 40 is drawn 40 by 20. The blank is a thin rule, inset at both ends so that neighbouring
  // ones stay apart.
  const Patches shape =
      sprite ? Patches::Stretched(*sprite,
                                  {corner, corner + sprite->size * (character.advance / sprite->size.x)})
             : Patches::Plain({corner + inset,
                               corner + Vec2(character.advance, kRuleThickness * character.size) - inset});
  _painter.Draw(Brush::Of(sprite, _toWorld), shape, color);
}

}  // namespace engine
