#pragma once

#include "engine/render/patches.h"
#include "engine/ui/graphic.h"

namespace engine {

/// A sprite in its object's rectangle or, without a sprite, a rectangle of plain colour.
class Image : public Graphic {
 public:
  enum class Type {
    Simple,
    Sliced,  ///< Keeps the sprite's borders, if it has any, and stretches the rest.
    Filled,  ///< As `Sliced`, of which only `fillAmount` shows.
  };
  /// From the left, from the bottom, or clockwise from the top.
  enum class FillMethod { Horizontal, Vertical, Radial };

  Type type = Type::Sliced;
  FillMethod fillMethod = FillMethod::Horizontal;
  /// Fills from the right, from the top, or counter-clockwise.
  bool fillReversed = false;
  /// Keeps the sprite's proportions, within the rectangle.
  bool preserveAspect = false;
  /// Keeps the sprite's proportions and fills the rectangle, cutting off what does not fit.
  bool cover = false;

  const AssetPtr<Sprite>& sprite() const { return _sprite; }
  void set_sprite(AssetPtr<Sprite> sprite) { _sprite = std::move(sprite); }
  float fillAmount() const { return _fillAmount; }
  void set_fillAmount(float amount) { _fillAmount = glm::clamp(amount, 0.f, 1.f); }
  /// Gives the object the sprite's own size.
  void SetNativeSize();

  Vec2 NaturalSize() const override;
  void Draw(Painter& painter, const Color& tint) override;
  void Describe(Fields& fields) override;

 private:
  Patches Shape() const;
  Rect FilledPart() const;
  void DrawRadially(Painter& painter, const Color& tint) const;

  AssetPtr<Sprite> _sprite;
  float _fillAmount = 1;
};

}  // namespace engine
