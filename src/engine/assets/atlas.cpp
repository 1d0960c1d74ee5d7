/*
 * Turns an XML index into a list of sprites sorted by name, and searches it. The constructor takes
 * the pages in document order, numbers them from 0, asks the page source for a texture for each,
 * and shares that texture among the page's sprites. A page or sprite without a size ends the
 * reading with an `AssetError`. Both lookups are binary searches, so they depend on the final
 * sort.
 */
#include "engine/assets/atlas.h"

#include <algorithm>

#include "engine/assets/compiled_xml.h"

namespace engine {
namespace {

using CompiledXml::ReadVec2;

Rect ReadBox(pugi::xml_node node, Vec2 pageSize) {
  if (!node) return {};
  return {ReadVec2(node) / pageSize, (ReadVec2(node) + ReadVec2(node, "w", "h")) / pageSize};
}

Sprite ReadSprite(pugi::xml_node node, std::shared_ptr<Texture> texture, Vec2 pageSize) {
  const Vec2 size = ReadVec2(node, "width", "height");
  const Vec2 fullPixels = ReadVec2(node, "columns", "rows");
  const Vec2 stored = ReadVec2(node, "w", "h");
  const Vec2 onPage = ReadVec2(node);
  const Vec2 trimmed = ReadVec2(node, "trimLeft", "trimBottom");
  if (fullPixels.x <= 0 || fullPixels.y <= 0) throw AssetError("a sprite has no size");
  // Trimming is counted in pixels of the whole art: 100 columns over 2 units make 0.02 units a
  // pixel, so trimLeft 10 and w 50 put the content between 0.2 and 1.2.
  const Vec2 unitsPerPixel = size / fullPixels;
  const Vec2 near = ReadVec2(node, "left", "top"), far = ReadVec2(node, "right", "bottom");
  return {.name = node.attribute("name").value(),
          .texture = std::move(texture),
          .size = size,
          .content = {trimmed * unitsPerPixel, (trimmed + stored) * unitsPerPixel},
          .uv = {onPage / pageSize, (onPage + stored) / pageSize},
          .border = {near.x, near.y, far.x, far.y},
          .opaque = node.attribute("opaque").as_bool(),
          .solid = ReadBox(node.child("solid"), pageSize),
          .hollow = ReadBox(node.child("hollow"), pageSize)};
}

std::string_view NameOf(const Sprite& sprite) { return sprite.name; }

}  // namespace

SpriteAtlas::SpriteAtlas(std::string name, const std::string& index, const PageSource& pages)
    : Asset(std::move(name)) {
  pugi::xml_document document;
  int number = 0;
  for (pugi::xml_node page : CompiledXml::Parse(document, index, "atlas").children("page")) {
    const Vec2 pageSize = ReadVec2(page, "w", "h");
    if (pageSize.x <= 0 || pageSize.y <= 0) throw AssetError("a page has no size");
    const std::shared_ptr<Texture> texture = pages(number++);
    for (pugi::xml_node sprite : page.children("sprite"))
      _sprites.push_back(ReadSprite(sprite, texture, pageSize));
  }
  // Stable, so that fragments of one name keep their order in the index; `GetSprite` gives the
  // first of them.
  std::ranges::stable_sort(_sprites, {}, NameOf);
  _sprites.shrink_to_fit();  // Many atlases are held for the whole run.
}

AssetPtr<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
  const std::span<const Sprite> found = Fragments(name);
  // Points at the sprite but shares ownership of the atlas, which must therefore itself be held by
  // a shared_ptr.
  return found.empty() ? nullptr : AssetPtr<Sprite>(shared_from_this(), found.data());
}

std::span<const Sprite> SpriteAtlas::Fragments(std::string_view name) const {
  return std::ranges::equal_range(_sprites, name, {}, NameOf);
}

}  // namespace engine
