/*
 * Uploads textures to OpenGL when they are first bound and deletes the copies again. Binding or
 * keeping a copy stamps it with the current frame number, and eviction goes by that stamp, oldest
 * first. `Trim` closes the frame: it drops copies whose texture is gone, then enforces the budget,
 * then moves the number on. The calls need a current GL context.
 */
#include "engine/render/texture_cache.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/base/console.h"

namespace engine {
namespace {

Bitmap PremultipliedPixels(const Texture& texture) {
  try {
    Bitmap bitmap = texture.Decode();
    std::uint8_t* const end = bitmap.bytes().data() + bitmap.bytes().size();
    for (std::uint8_t* pixel = bitmap.bytes().data(); pixel != end; pixel += 4) {
      const unsigned alpha = pixel[3];
      // An opaque pixel would come out unchanged. Otherwise 127 makes the division round to
      // nearest: 200 at alpha 128 gives 25727 / 255 = 100.
      if (alpha == 255) continue;
      for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * alpha + 127) / 255;
    }
    return bitmap;
  } catch (const std::exception& error) {
    // The substitute is stored like any other copy, so the decoding is not tried again while that
    // copy lasts.
    Console::Fault("Cannot decode " + texture.name() + ": " + error.what());
    return {1, 1};
  }
}

void CreateAndBind(GLuint& name) {
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
    glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
  }
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
  }
}

void UploadStencil(const Texture& texture) {
  // Green, blue and alpha all read the red byte, so one byte of 128 samples as half-transparent
  // premultiplied white.
  for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
    glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
  }
  const int side = texture.stencilSide();
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, side, side, 0, GL_RED, GL_UNSIGNED_BYTE, texture.stencil().data());
}

}  // namespace

TextureCache::~TextureCache() {
  for (const auto& [texture, copy] : _copies) Release(copy);
}

void TextureCache::Keep(const Texture* texture) {
  if (const auto found = _copies.find(texture); found != _copies.end()) found->second.lastFrame = _frame;
}

void TextureCache::Bind(const Texture& texture) {
  Copy& copy = _copies[&texture];
  // Stamped before the upload, so that `MakeRoom` cannot evict the very entry that is being
  // filled.
  copy.lastFrame = _frame;
  if (copy.name == 0) {
    copy.source = texture.weak_from_this();
    CreateAndBind(copy.name);
    Upload(texture, copy);
  } else {
    glBindTexture(GL_TEXTURE_2D, copy.name);
    if (copy.revision != texture.revision()) UploadStencil(texture);
  }
  copy.revision = texture.revision();
}

void TextureCache::Trim() {
  std::erase_if(_copies, [&](const auto& entry) {
    const bool orphaned = entry.second.source.expired();
    if (orphaned) Release(entry.second);
    return orphaned;
  });
  // Runs before the frame number moves on, so copies used in this frame are spared even if they
  // exceed the budget together. This also accounts for stencils, whose upload makes no room.
  MakeRoom(0);
  ++_frame;
}

void TextureCache::Upload(const Texture& texture, Copy& copy) {
  if (texture.stencilSide() > 0) {
    copy.bytes = texture.stencil().size();
    UploadStencil(texture);
  } else {
    const Bitmap pixels = PremultipliedPixels(texture);
    copy.bytes = pixels.bytes().size();
    MakeRoom(copy.bytes);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.width(), pixels.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.bytes().data());
  }
  // Added after `MakeRoom`, which already counts the new bytes through its argument.
  _bytes += copy.bytes;
}

void TextureCache::MakeRoom(std::size_t bytes) {
  while (_bytes + bytes > kBudgetBytes) {
    const auto oldest =
        std::ranges::min_element(_copies, {}, [](const auto& entry) { return entry.second.lastFrame; });
    // If the oldest copy belongs to this frame, so do all the others, and the budget is overrun
    // rather than a copy in use deleted.
    if (oldest->second.lastFrame == _frame) return;
    Release(oldest->second);
    _copies.erase(oldest);
  }
}

void TextureCache::Release(const Copy& copy) {
  glDeleteTextures(1, &copy.name);
  _bytes -= copy.bytes;
}

}  // namespace engine
