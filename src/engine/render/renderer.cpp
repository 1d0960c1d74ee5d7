/*
 * Draws a frame in one pass: the display list is played into the painter, the resulting batches
 * are joined in a single vertex buffer, and each batch is drawn from its stretch of it with its
 * own textures, program and blending. The constructor sets up state that later frames rely on,
 * such as the bound buffer and the blend function, so other code on the same context must leave it
 * as it was.
 */
#include "engine/render/renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/ui/screen.h"

namespace engine {
namespace {

void DeclareAttribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
  glEnableVertexAttribArray(location);
  // Bytes are normalised, so a colour's 0 to 255 reaches the shader as 0 to 1. The offset refers
  // to the buffer bound at this moment, which is why the constructor binds it first.
  glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex),
                        reinterpret_cast<void*>(offset));
}

/// Takes the window's place as what is drawn to, for as long as it exists.
class OffscreenTarget {
 public:
  explicit OffscreenTarget(glm::ivec2 size) : _size(size) {
    glGenRenderbuffers(1, &_pixels);
    glBindRenderbuffer(GL_RENDERBUFFER, _pixels);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glGenFramebuffers(1, &_frame);
    glBindFramebuffer(GL_FRAMEBUFFER, _frame);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _pixels);
  }
  ~OffscreenTarget() {
    // Deleting the bound framebuffer makes OpenGL fall back to framebuffer 0, which gives the
    // window its place back.
    glDeleteFramebuffers(1, &_frame);
    glDeleteRenderbuffers(1, &_pixels);
  }

  Bitmap Read() const {
    Bitmap bitmap(_size.x, _size.y);
    const std::size_t stride = bitmap.bytes().size() / _size.y;
    for (int y = 0; y < _size.y; ++y) {
      // OpenGL counts rows from the bottom while the bitmap stores the top one first: of three
      // rows, row 0 goes to the last place.
      glReadPixels(0, y, _size.x, 1, GL_RGBA, GL_UNSIGNED_BYTE, &bitmap.bytes()[(_size.y - 1 - y) * stride]);
    }
    return bitmap;
  }

 private:
  glm::ivec2 _size;
  GLuint _frame = 0, _pixels = 0;
};

}  // namespace

Renderer::Renderer() {
  glGenBuffers(1, &_buffer);
  glBindBuffer(GL_ARRAY_BUFFER, _buffer);
  DeclareAttribute(0, 2, GL_FLOAT, offsetof(Vertex, position));
  DeclareAttribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
  DeclareAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
  DeclareAttribute(3, 2, GL_FLOAT, offsetof(Vertex, maskUv));
  DeclareAttribute(4, 2, GL_FLOAT, offsetof(Vertex, effectPosition));
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // The painter's colours are already multiplied by their alpha, so they are added in full.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DITHER);
  glClearColor(0, 0, 0, 1);
}

Renderer::~Renderer() { glDeleteBuffers(1, &_buffer); }

void Renderer::Draw(const Rect& viewport, Vec2 targetSize) {
  _painter.Begin(Screen::worldRect(), viewport.size());
  _displayList.Collect();
  _displayList.Draw(_painter);

  const glm::ivec2 corner(viewport.min), size(viewport.size());
  glViewport(corner.x, corner.y, size.x, size.y);
  // Clearing ignores the viewport and so blackens the margins too. A picture that covers its
  // viewport still leaves those margins, hence the second test.
  if (!_painter.coversScreen() || viewport.size() != targetSize) glClear(GL_COLOR_BUFFER_BIT);
  Upload(_painter.batches().all());
  // Batches lie in the buffer in the order in which Upload joined them: after one of 6 vertices
  // the next starts at 6.
  GLint first = 0;
  for (const auto& [material, vertices] : _painter.batches().all()) {
    const auto count = static_cast<GLsizei>(vertices.size());
    Apply(material);
    glDrawArrays(GL_TRIANGLES, first, count);
    first += count;
  }
  _textures.Trim();
}

Bitmap Renderer::Capture(Vec2 size) {
  const OffscreenTarget target(size);
  Draw({Vec2(0), size}, size);
  // The pixels are read while the target is still bound; it goes only after the result has been
  // made.
  return target.Read();
}

void Renderer::Upload(std::span<const Batches::Batch> batches) {
  _vertices.clear();
  for (const auto& [material, vertices] : batches) {
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    _textures.Keep(material.texture);
    _textures.Keep(material.mask);
  }
  // This replaces the buffer's whole storage, so its size may change from frame to frame.
  glBufferData(GL_ARRAY_BUFFER, std::span(_vertices).size_bytes(), _vertices.data(), GL_STREAM_DRAW);
}

void Renderer::Apply(const Material& material) {
  const auto bind = [&](int unit, const Texture* texture) {
    // A material without this texture gets a program that does not sample it, so whatever the unit
    // holds does no harm.
    if (!texture) return;
    glActiveTexture(GL_TEXTURE0 + unit);
    _textures.Bind(*texture);
  };
  bind(Shaders::kMaskUnit, material.mask);
  bind(Shaders::kTextureUnit, material.texture);
  _shaders.Use(material);
  (material.opaque ? glDisable : glEnable)(GL_BLEND);
}

}  // namespace engine
