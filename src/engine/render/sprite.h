#pragma once

#include <memory>
#include <string>

#include "engine/base/math.h"

namespace engine {

class Texture;

/// A picture in an atlas page. Its transparent margin is not stored: `content` says where the stored part
/// lies within the full `size`.
struct Sprite {
  std::string name;
  std::shared_ptr<Texture> texture;
  Vec2 size{0};         ///< In design units.
  Rect content;         ///< In design units from the bottom left corner.
  Rect uv;              ///< Of `content` in the texture, 0 to 1 from the texture's top left corner.
  Insets border;        ///< The edges that nine-slicing keeps, in design units of the full size.
  bool opaque = false;  ///< No pixel lets anything through.
  Rect solid,
      hollow;  ///< Parts of `uv`, if any, in which no pixel lets anything through, and every pixel all.
};

}  // namespace engine
