/*
 * Builds textures over encoded bytes, a function that fetches them, or a writable alpha square; a
 * stencil side of 0 marks the encoded kinds.
 */
#include "engine/render/texture.h"

#include <algorithm>

namespace engine {

std::shared_ptr<Texture> Texture::FromEncoded(std::string name, std::string bytes) {
  return std::make_shared<Texture>(std::move(name), std::move(bytes), 0);
}

std::shared_ptr<Texture> Texture::FromSource(std::string name, std::function<std::string()> read) {
  auto texture = FromEncoded(std::move(name), {});
  texture->_read = std::move(read);
  return texture;
}

std::shared_ptr<Texture> Texture::Stencil(std::string name, int side) {
  return std::make_shared<Texture>(std::move(name), std::string(side * side, '\0'), side);
}

void Texture::WriteRow(int x, int y, std::span<const std::uint8_t> alphas) {
  // `x` plus the number of alphas must not exceed the side, or the copy runs on into the next row.
  std::ranges::copy(alphas, _bytes.begin() + y * _stencilSide + x);
  ++_revision;
}

}  // namespace engine
