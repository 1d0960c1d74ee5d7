/*
 * Lays text out on demand, keeps the result and paints it character by character. The drawing
 * layout and the measured size are cached apart, each under the style and box it was made for, so
 * a change to the public `style` is noticed at the next use. The text itself is not in that key,
 * which is why its setters call `Invalidate`. Positions in the layout count from the rectangle's
 * top left corner, and `TopLeft` converts between the two spaces.
 */
#include "engine/text/text.h"

#include <cmath>

#include "engine/base/time.h"
#include "engine/text/markup.h"
#include "engine/text/text_brush.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

/// What `tint` holds besides the graphic's own colour, which a colour tag replaces. Its alpha stays.
Color WithoutOwn(const Color& tint, const Color& own) {
  // A tint of 0.4 over an own colour of 0.8 leaves 0.5. An own channel of 0 tells nothing about
  // the rest, so 1 is taken.
  const auto rest = [](float whole, float part) { return part > 0 ? whole / part : 1; };
  return {rest(tint.r, own.r), rest(tint.g, own.g), rest(tint.b, own.b), tint.a};
}

}  // namespace

void Text::SetText(std::string_view text) {
  // Setting the same text again keeps the layout and the character alphas.
  if (text == _text) return;
  _text = text;
  Invalidate();
}

void Text::set_richText(bool rich) {
  _richText = rich;
  Invalidate();
}

std::string Text::PlainText() const {
  std::u32string codes;
  for (const auto& character : Markup::Parse(_text, style, _richText).characters) codes += character.code;
  return Utf8::Encode(codes);
}

// The reference is to the cache, so its contents change when a later call finds another style or
// size.
const TextLayout& Text::layout() const {
  const Key key{style, object().size()};
  if (_laidOutFor != key) {
    _layout = LayOut(key.box);
    _laidOutFor = key;
  }
  return _layout;
}

Rect Text::CharacterRect(int index) const {
  const Rect bounds = layout().BoundsOf(layout().characters.at(index));
  return {bounds.min + TopLeft(), bounds.max + TopLeft()};
}

void Text::SetCharacterAlpha(int index, float alpha) {
  // New places start opaque. An index outside the text throws at the next line, whereas
  // `CharacterAlpha` answers 1 for it.
  _alphas.resize(characterCount(), 1);
  _alphas.at(index) = alpha;
}

float Text::CharacterAlpha(int index) const {
  return index >= 0 && index < std::ssize(_alphas) ? _alphas[index] : 1;
}

std::optional<std::string> Text::LinkAt(Vec2 world) const {
  const Vec2 point = object().InverseTransformPoint(world) - TopLeft();
  for (const auto& character : layout().characters) {
    if (character.link >= 0 && _layout.BoundsOf(character).Contains(point))
      return _layout.links[character.link];
  }
  return std::nullopt;
}

Vec2 Text::PreferredSize(float width) {
  // An infinite width becomes 0, which the layout takes as no limit.
  const Key key{style, {std::isfinite(width) ? width : 0, 0}};
  if (_measuredFor != key) {
    _measured = LayOut(key.box).size;
    _measuredFor = key;
  }
  return _measured;
}

void Text::Draw(Painter& painter, const Color& tint) {
  const Affine toWorld = object().localToWorld() * Affine{.origin = TopLeft()};
  // Asked before the early return, so that the scale is recorded for empty text as well.
  const bool beingScaled = IsBeingScaled(toWorld.scale().x + toWorld.scale().y);
  if (_text.empty() || toWorld.determinant() == 0) return;
  // The shadow goes first to lie beneath the text, and fades along with it through the tint's
  // alpha.
  if (shadow.a > 0) {
    Paint({painter, toWorld * Affine{.origin = shadowOffset}, beingScaled},
          shadow.WithAlpha(shadow.a * tint.a), {});
  }
  Paint({painter, toWorld, beingScaled}, tint, WithoutOwn(tint, color()));
}

void Text::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("text", _text)("richText", _richText).Optional("sprites", _sprites);
  fields.Choice("font", style.font, "regular bold black serif serif-bold");
  fields("size", style.size)("minSize", style.minSize)("spacing", style.spacing)("lineSpacing",
                                                                                 style.lineSpacing);
  fields.Choice("align", style.align, "left center right")
      .Choice("valign", style.valign, "top middle bottom");
  fields("wrap", style.wrap)("shadow", shadow)("shadowOffset", shadowOffset);
}

void Text::Invalidate() {
  _laidOutFor = _measuredFor = std::nullopt;
  _alphas.clear();
}

// Compares with the frame just before: going from 1 to 1.01 counts as scaling, while a text that
// was not drawn in that frame does not. The tolerance is relative, so rounding in the transforms
// is not taken for movement.
bool Text::IsBeingScaled(float scale) {
  constexpr float kRounding = 1e-5f;
  const bool changed =
      _drawnFrame + 1 == Time::frameCount() && std::abs(scale - _drawnScale) > scale * kRounding;
  _drawnFrame = Time::frameCount();
  _drawnScale = scale;
  return changed;
}

void Text::Paint(TextBrush brush, const Color& plain, const std::optional<Color>& tagTint) const {
  for (const TextLayout::Line& line : layout().lines) {
    if (!brush.Shows(line)) continue;
    for (int i = line.first; i < std::min(line.end, maxVisibleCharacters); ++i) {
      const TextLayout::Character& character = _layout.characters[i];
      const bool hasSprite = character.sprite >= 0 && character.sprite < std::ssize(_sprites);
      // Sprites and characters with a colour tag leave out the graphic's own colour; the tag's
      // colour is then multiplied in for the latter. Without a `tagTint`, as for the shadow,
      // everything takes `plain`.
      Color color = tagTint && (hasSprite || character.color) ? *tagTint : plain;
      if (tagTint && character.color && !hasSprite) color = color * *character.color;
      color.a *= CharacterAlpha(i);
      if (!character.visible() || color.a <= 0) continue;
      if (character.sprite < 0) {
        brush.DrawGlyph(character, color);
      } else {
        // An index that `_sprites` lacks passes null, which draws the ruled blank.
        brush.DrawInline(character, hasSprite ? _sprites[character.sprite].get() : nullptr, color);
      }
    }
  }
}

}  // namespace engine
