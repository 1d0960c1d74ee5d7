#pragma once

#include <array>

#include "engine/render/sprite.h"

namespace engine {

/// A rectangle and the part of a texture that it shows. As in `Sprite`, `uv` counts from the top.
struct Patch {
  Rect place;
  Rect uv{Vec2(0), Vec2(1)};

  Vec2 UvAt(Vec2 point) const {
    const Vec2 fraction = (point - place.min) / place.size();
    return uv.At({fraction.x, 1 - fraction.y});
  }
  /// Where the part `within` of the texture shows; empty if it does not.
  Rect PlaceOf(const Rect& within) const;
  /// The part of it that lies within `bounds`.
  Patch Within(const Rect& bounds) const;
};

/// A sprite laid over a rectangle: in one patch, or in up to nine when it is sliced.
class Patches {
 public:
  static Patches Plain(const Rect& place);
  static Patches Stretched(const Sprite& sprite, const Rect& place);
  /// Borders that do not fit shrink together and keep their proportions.
  static Patches Sliced(const Sprite& sprite, const Rect& place);

  /// What is left of `patch` around `core`, which lies within it.
  static Patches Around(const Patch& patch, const Rect& core);

  Patches Within(const Rect& bounds) const;

  const Patch* begin() const { return _patches.data(); }
  const Patch* end() const { return begin() + _count; }

 private:
  void Add(const Patch& patch);

  std::array<Patch, 9> _patches;
  int _count = 0;
};

}  // namespace engine
