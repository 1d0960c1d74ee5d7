#pragma once

#include "engine/render/painter.h"
#include "engine/render/shaders.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/display_list.h"

namespace engine {

/// Draws the world with the current OpenGL ES 3 context, which must outlive it.
class Renderer {
 public:
  Renderer();
  ~Renderer();

  /// Into `viewport`, in pixels; the rest of the target, which is `targetSize` large, goes black.
  void Draw(const Rect& viewport, Vec2 targetSize);
  /// Into memory.
  Bitmap Capture(Vec2 size);

  int drawCalls() const { return static_cast<int>(_painter.batches().all().size()); }

 private:
  void Upload(std::span<const Batches::Batch> batches);
  void Apply(const Material& material);

  DisplayList _displayList;
  Painter _painter;
  Shaders _shaders;
  TextureCache _textures;
  std::vector<Vertex> _vertices;
  unsigned _buffer = 0;
};

}  // namespace engine
