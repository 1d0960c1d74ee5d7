#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/render/sprite.h"

namespace engine {

/// Named sprites on one or more texture pages. A sprite that is held keeps its atlas alive.
class SpriteAtlas : public Asset, public std::enable_shared_from_this<SpriteAtlas> {
 public:
  using PageSource = std::function<std::shared_ptr<Texture>(int page)>;

  /// Reads the index that the content compiler writes; throws `AssetError` if it is broken.
  SpriteAtlas(std::string name, const std::string& index, const PageSource& pages);

  /// Nothing for an unknown name.
  AssetPtr<Sprite> GetSprite(std::string_view name) const;
  /// All the sprites of one name: art with wide gaps in it is stored as several fragments.
  std::span<const Sprite> Fragments(std::string_view name) const;
  /// Sorted by name.
  const std::vector<Sprite>& sprites() const { return _sprites; }

 private:
  std::vector<Sprite> _sprites;
};

}  // namespace engine
