/*
 * Draws a sprite or plain rectangle by turning it into patches and cutting them to the part that
 * shows. `Draw` picks the path: `Shape` lays out the patches, `FilledPart` trims them for straight
 * fills, and `DrawRadially` cuts them into wedges. `BrushOf` supplies the brush to both paths.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/fx/image_effect.h"
#include "engine/render/painter.h"

namespace engine {
namespace {

constexpr Vec2 kPlainSize(100);

Brush BrushOf(const Image& image) {
  Brush brush = Brush::Of(image.sprite().get(), image.object().localToWorld());
  if (const auto* effect = image.object().GetComponent<ImageEffect>(); effect && effect->enabled()) {
    brush.effects = effect;
    brush.effectFrame = image.object().rect();
  }
  return brush;
}

}  // namespace

void Image::SetNativeSize() {
  if (_sprite) object().set_size(_sprite->size);
}

Vec2 Image::NaturalSize() const { return _sprite ? _sprite->size : kPlainSize; }

void Image::Draw(Painter& painter, const Color& tint) {
  if (object().rect().empty() || !object().worldBounds().Overlaps(painter.clip())) return;
  const bool partial = type == Type::Filled && _fillAmount < 1;
  // A full radial image is not partial, so it skips the wedges and is drawn whole.
  if (partial && fillMethod == FillMethod::Radial) return DrawRadially(painter, tint);
  painter.Draw(BrushOf(*this), partial ? Shape().Within(FilledPart()) : Shape(), tint);
}

void Image::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields.Optional("sprite", _sprite).Choice("type", type, "simple sliced filled");
  fields.Choice("fillMethod", fillMethod, "horizontal vertical radial");
  fields("fillAmount", _fillAmount)("fillReversed", fillReversed)("preserveAspect", preserveAspect)("cover",
                                                                                                    cover);
}

Patches Image::Shape() const {
  const Rect& rect = object().rect();
  if (!_sprite) return Patches::Plain(rect);
  if (preserveAspect || cover) {
    const Vec2 room = rect.size() / _sprite->size;
    // A 100 by 50 sprite in a 200 by 200 rectangle has room (2, 4). Keeping the aspect scales by
    // 2, to 200 by 100; covering scales by 4, to 400 by 200, and `Within` cuts the overhang.
    // `cover` wins when both are set.
    const float scale = cover ? std::max(room.x, room.y) : std::min(room.x, room.y);
    return Patches::Stretched(*_sprite, Rect::Around(rect.center(), _sprite->size * scale)).Within(rect);
  }
  return type == Type::Simple ? Patches::Stretched(*_sprite, rect) : Patches::Sliced(*_sprite, rect);
}

Rect Image::FilledPart() const {
  const Rect& rect = object().rect();
  const Vec2 share = fillMethod == FillMethod::Horizontal ? Vec2(_fillAmount, 1) : Vec2(1, _fillAmount);
  // With 0.25 horizontally the share is (0.25, 1); reversed, the part starts at (0.75, 0) and is
  // the right quarter.
  return fillReversed ? Rect{rect.At(1.f - share), rect.max} : Rect{rect.min, rect.At(share)};
}

// Each half of the turn is a wedge that two straight cuts can make.
void Image::DrawRadially(Painter& painter, const Color& tint) const {
  const Brush brush = BrushOf(*this);
  const Vec2 center = object().rect().center();
  // Points at right angles to the fill's edge, the way the fill advances: to the right at 0 turns,
  // down at a quarter. Reversing mirrors it.
  const auto onward = [&](float turns) {
    return Affine::From(Vec2(0), -360 * turns, Vec2(1)).x * Vec2(fillReversed ? -1 : 1, 1);
  };
  // An amount of 0.75 gives wedges from 0 to 0.5 and from 0.5 to 0.75. A wedge wider than half a
  // turn is not convex, so two cuts could not leave it.
  for (float from = 0; from < _fillAmount; from += 0.5f) {
    for (const Patch& patch : Shape()) {
      Polygon wedge(patch, tint);
      wedge.Cut(center, onward(from));
      wedge.Cut(center, -onward(std::min(_fillAmount, from + 0.5f)));
      painter.Draw(brush, wedge);
    }
  }
}

}  // namespace engine
