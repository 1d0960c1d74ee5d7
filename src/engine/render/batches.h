#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/effects.h"

namespace engine {

class Texture;

/// All that triangles must have in common to be drawn in one call.
struct Material {
  const Texture* texture = nullptr;  ///< Without one, plain colour.
  const Texture* mask = nullptr;
  std::optional<Effects> effects;
  Vec2 effectSize{0};  ///< Of the image that has the effects, in its own units.
  bool opaque = false;

  bool operator==(const Material&) const = default;
};

struct Vertex {
  Vec2 position;  ///< From 0 to 1 across the screen and up it.
  Vec2 uv;
  std::array<std::uint8_t, 4> color;  ///< Premultiplied.
  Vec2 maskUv;
  Vec2 effectPosition;  ///< From the middle of the image that has the effects.
};

/// A picture as a short list of draw calls. A shape joins the earliest batch of its material that nothing
/// drawn since overlaps, which a coarse grid over the screen tells; so a page of buttons with labels takes
/// two calls, not two for each button.
class Batches {
 public:
  struct Batch {
    Material material;
    std::vector<Vertex> vertices;  ///< Three to a triangle.
  };

  /// Keeps its storage, so that a steady frame allocates nothing.
  void Clear();
  /// Where to append the triangles of a shape with these bounds, given as vertex positions are.
  std::vector<Vertex>& For(const Material& material, const Rect& bounds);

  std::span<const Batch> all() const { return {_batches.data(), _used}; }

 private:
  static constexpr int kColumns = 96, kRows = 160;

  std::size_t FindOrAdd(const Material& material, std::size_t earliest);

  std::vector<Batch> _batches;
  std::size_t _used = 0;
  /// For each cell, the last batch that draws in it.
  std::array<std::array<std::uint16_t, kColumns>, kRows> _topmost{};
};

}  // namespace engine
