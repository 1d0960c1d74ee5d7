#pragma once

#include <array>

#include "engine/render/batches.h"

namespace engine {

/// The programs that draw materials, compiled when first needed. Each does only what its material has, so
/// that a plain sprite costs one lookup and one multiplication.
class Shaders {
 public:
  static constexpr int kTextureUnit = 0, kMaskUnit = 1;

  Shaders() = default;
  Shaders(const Shaders&) = delete;
  Shaders& operator=(const Shaders&) = delete;
  ~Shaders();

  void Use(const Material& material);

 private:
  std::array<unsigned, 8> _programs{};  ///< By the set of features.
};

}  // namespace engine
