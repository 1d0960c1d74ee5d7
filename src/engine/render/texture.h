#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>

#include "engine/render/bitmap.h"

namespace engine {

/// What a picture is made from. It has nothing to do with the graphics device, which makes its own copy when
/// the texture is first drawn and may drop that again: a picture that is not on screen costs next to nothing.
class Texture : public std::enable_shared_from_this<Texture> {
 public:
  /// From a WebP, PNG or JPEG file's bytes. Safe from any thread.
  static std::shared_ptr<Texture> FromEncoded(std::string name, std::string bytes);
  /// The same, from bytes that are fetched each time they are needed and not kept.
  static std::shared_ptr<Texture> FromSource(std::string name, std::function<std::string()> read);
  /// A white square of one alpha byte to a pixel, clear until it is written to.
  static std::shared_ptr<Texture> Stencil(std::string name, int side);

  Texture(std::string name, std::string bytes, int stencilSide)
      : _name(std::move(name)), _bytes(std::move(bytes)), _stencilSide(stencilSide) {}

  const std::string& name() const { return _name; }
  /// Throws if the bytes are no picture.
  Bitmap Decode() const { return Bitmap::Decode(_read ? _read() : _bytes); }

  /// 0 unless it is a stencil.
  int stencilSide() const { return _stencilSide; }
  const std::string& stencil() const { return _bytes; }
  /// `y` counts from the top.
  void WriteRow(int x, int y, std::span<const std::uint8_t> alphas);
  /// Changes with every write.
  unsigned revision() const { return _revision; }

 private:
  std::string _name;
  std::string _bytes;
  std::function<std::string()> _read;
  int _stencilSide;
  unsigned _revision = 0;
};

}  // namespace engine
