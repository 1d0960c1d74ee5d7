#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/render/texture.h"

namespace engine {

/// The graphics device's copies of textures. Those drawn longest ago go when they exceed a budget.
class TextureCache {
 public:
  static constexpr std::size_t kBudgetBytes = 56 << 20;

  TextureCache() = default;
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;
  ~TextureCache();

  /// Spares a copy of `texture` from being dropped before the next `Trim`.
  void Keep(const Texture* texture);
  /// Binds it to the active unit. One that cannot be decoded is a fault, once, and draws as nothing.
  void Bind(const Texture& texture);
  /// Ends a frame.
  void Trim();

 private:
  struct Copy {
    std::weak_ptr<const Texture> source;
    unsigned name = 0;
    unsigned revision = 0;
    std::size_t bytes = 0;
    std::uint64_t lastFrame = 0;
  };

  void Upload(const Texture& texture, Copy& copy);
  void MakeRoom(std::size_t bytes);
  void Release(const Copy& copy);

  /// A key stays unique even when its texture is gone: `source` holds on to the address.
  std::unordered_map<const Texture*, Copy> _copies;
  std::size_t _bytes = 0;
  std::uint64_t _frame = 0;
};

}  // namespace engine
