/*
 * Draws sprites, cuts them into tiles, packs the tiles on pages and writes an index of where
 * everything lies. DrawTiles runs in parallel, one sprite at a time; Arrange then assigns the
 * tiles to sheets, Paint copies each sheet's pixels and Describe writes the entries. Sheets hold
 * pointers into the tile vector, and tiles hold pointers to their sources, so neither vector may
 * change between Arrange and the end of the loop in LayOutAtlas.
 */
#include "content/atlas/atlas_layout.h"

#include <algorithm>
#include <cmath>

#include "content/atlas/core.h"
#include "content/atlas/fragments.h"
#include "content/atlas/skyline.h"
#include "content/base/parallel.h"
#include "content/base/xml.h"

namespace content {
namespace {

using Cut = SpriteSource::Cut;

constexpr int kPageSide = 2048;
constexpr int kMaxSpriteSide = 4000;
constexpr int kOnePageHeight = 30000;
/// A sprite's edge pixels are repeated this far, so that filtering never reads a neighbour.
constexpr int kPadding = 2;
// A trimmed tile of 600 by 500 pixels just reaches this and gets a page of its own.
constexpr int kBackdropPixels = 300'000;
// Smaller cores are left out of the index: in a tile of 100 by 100 a core needs at least 1500
// pixels.
constexpr double kLeastCoreShare = 0.15;
constexpr double kPackingSlack = 1.15;

/// Pixels to be stored, and where they lie in their sprite.
struct Tile {
  const SpriteSource* source;
  Image image;
  int left = 0;
  int top = 0;
  // Set by TryToPlace. It covers the image alone; the padding lies outside it.
  PixelBox onPage = {};

  int paddedWidth() const { return image.width() + 2 * kPadding; }
  int paddedHeight() const { return image.height() + 2 * kPadding; }
};

struct Sheet {
  Skyline skyline;
  bool backdrop = false;
  std::vector<const Tile*> tiles = {};
};

// Sliced sprites keep their clear edges, since their borders are measured from the full image. A
// trimmed sprite with nothing visible still stores one pixel, so that it has a tile and an entry
// in the index.
std::vector<PixelBox> StoredBoxes(const Image& image, Cut cut) {
  if (cut == Cut::Fragments) return FindFragments(image);
  if (cut == Cut::Sliced) return {image.bounds()};
  const PixelBox trimmed = Trim(image);
  return {trimmed.empty() ? PixelBox{0, 0, 1, 1} : trimmed};
}

std::vector<Tile> DrawTiles(const SpriteSource& sprite) {
  const Drawing& whole = sprite.drawing;
  if (std::max(whole.PixelWidth(), whole.PixelHeight()) > kMaxSpriteSide) {
    throw ContentError(whole.where, "too large for a texture; give it a lower density");
  }
  const Drawing drawn = sprite.cut == Cut::Fragments ? whole.Narrowed() : whole;
  // Narrowing moves the view by whole pixels, and the rounding only removes float error: 32 units
  // at density 1.5 are 48 pixels. Added to a box's position, this gives the tile's place in the
  // whole sprite.
  const int left = std::lround((drawn.view.x - whole.view.x) * whole.density);
  const int top = std::lround((drawn.view.y - whole.view.y) * whole.density);
  const Image image = drawn.Rasterise();
  std::vector<Tile> tiles;
  for (const PixelBox& box : StoredBoxes(image, sprite.cut)) {
    tiles.push_back({&sprite, image.Cropped(box), left + box.x, top + box.y});
  }
  return tiles;
}

// A tile too large for a shared page has to stand alone, whatever its cut. The area rule is for
// trimmed sprites only, so large sliced sprites and fragments may still share.
bool IsBackdrop(const Tile& tile) {
  return std::max(tile.paddedWidth(), tile.paddedHeight()) > kPageSide ||
         (tile.source->cut == Cut::Trimmed && tile.image.width() * tile.image.height() >= kBackdropPixels);
}

/// Wide enough for the widest tile, and about square when all are on it.
int ChoosePageWidth(const std::vector<Tile*>& tiles) {
  double area = 0;
  int widest = 1;
  for (const Tile* tile : tiles) {
    area += tile->paddedWidth() * tile->paddedHeight();
    widest = std::max(widest, tile->paddedWidth());
  }
  // Ten padded tiles of 100 by 100 have an area of 100000; with the slack that is 115000, whose
  // root gives a width of 339. The widest tile wins over kPageSide, which matters for a single
  // page, where no tile is set apart as a backdrop.
  return std::max(widest, std::min<int>(kPageSide, std::sqrt(area * kPackingSlack)));
}

bool TryToPlace(Tile& tile, Sheet& sheet) {
  const std::optional<PixelBox> place = sheet.skyline.Place(tile.paddedWidth(), tile.paddedHeight());
  if (!place) return false;
  // The skyline reserves the padded size, and the image sits inside it by kPadding on each side.
  tile.onPage = {place->x + kPadding, place->y + kPadding, tile.image.width(), tile.image.height()};
  sheet.tiles.push_back(&tile);
  return true;
}

std::vector<Sheet> Arrange(std::vector<Tile>& tiles, Paging paging) {
  std::vector<Sheet> sheets;
  std::vector<Tile*> sharing;
  for (Tile& tile : tiles) {
    if (paging == Paging::ForTheGame && IsBackdrop(tile)) {
      // The sheet is exactly as large as the padded tile, which leaves no room for the shared
      // tiles that are tried on it later.
      TryToPlace(tile, sheets.emplace_back(Sheet{{tile.paddedWidth(), tile.paddedHeight()}, true}));
    } else {
      sharing.push_back(&tile);
    }
  }
  // Placing tall tiles first wastes less height in a skyline. The stable sort keeps equal heights
  // in sprite order, so the same input gives the same pages.
  std::ranges::stable_sort(sharing, std::greater(), &Tile::paddedHeight);
  const Skyline blank(ChoosePageWidth(sharing), paging == Paging::OnePage ? kOnePageHeight : kPageSide);
  for (Tile* tile : sharing) {
    // none_of stops at the first sheet that takes the tile, so a tile is placed only once. A new
    // sheet is opened only when the existing ones have refused it.
    if (std::ranges::none_of(sheets, [&](Sheet& sheet) { return TryToPlace(*tile, sheet); })) {
      TryToPlace(*tile, sheets.emplace_back(Sheet{blank}));
    }
  }
  return sheets;
}

Image Paint(const Sheet& sheet) {
  // The page is cut down to the area in use, with the right and bottom padding of the outermost
  // tiles, so it can be smaller than its skyline.
  int width = 0, height = 0;
  for (const Tile* tile : sheet.tiles) {
    width = std::max(width, tile->onPage.x + tile->onPage.width + kPadding);
    height = std::max(height, tile->onPage.y + tile->onPage.height + kPadding);
  }
  Image page(width, height);
  for (const Tile* tile : sheet.tiles) {
    const PixelBox box = tile->onPage;
    for (int y = -kPadding; y < box.height + kPadding; ++y) {
      for (int x = -kPadding; x < box.width + kPadding; ++x) {
        page.at(box.x + x, box.y + y) =
            tile->image.at(std::clamp(x, 0, box.width - 1), std::clamp(y, 0, box.height - 1));
      }
    }
  }
  return page;
}

/// Notes where a sprite is all solid and where it is all clear, which lets the game draw less.
void DescribeCores(const Tile& tile, Element& sprite) {
  for (const auto& [name, alpha] : {std::pair("solid", 0xFF), std::pair("hollow", 0)}) {
    const PixelBox core = FindCore(tile.image, alpha);
    // An empty core has area 0 and is dropped here too.
    if (core.width * core.height < kLeastCoreShare * tile.image.width() * tile.image.height()) continue;
    Element& box = sprite.children.emplace_back(Element{name});
    box.Set("x", tile.onPage.x + core.x)
        .Set("y", tile.onPage.y + core.y)
        .Set("w", core.width)
        .Set("h", core.height);
  }
}

// A sprite cut into fragments gets one entry for each tile, all with the same name and possibly on
// different pages. The columns and rows are those of the whole sprite, while w and h are the
// tile's.
Element Describe(const Tile& tile) {
  const SpriteSource& source = *tile.source;
  const int rows = source.drawing.PixelHeight();
  Element sprite{"sprite", {{"name", source.name}}};
  sprite.Set("width", source.size.x).Set("height", source.size.y);
  sprite.Set("columns", source.drawing.PixelWidth()).Set("rows", rows);
  sprite.Set("x", tile.onPage.x)
      .Set("y", tile.onPage.y)
      .Set("w", tile.onPage.width)
      .Set("h", tile.onPage.height);
  // The bottom trim is counted upwards from the sprite's lower edge: with 100 rows, a tile at top
  // 10 and 60 high leaves 30.
  sprite.Set("trimLeft", tile.left).Set("trimBottom", rows - tile.top - tile.onPage.height);
  if (source.cut == Cut::Sliced) {
    sprite.Set("left", source.border.left).Set("top", source.border.top);
    sprite.Set("right", source.border.right).Set("bottom", source.border.bottom);
  }
  // An opaque tile is solid throughout, so searching it for cores would add nothing.
  if (tile.image.IsOpaque()) {
    sprite.Set("opaque", 1);
  } else {
    DescribeCores(tile, sprite);
  }
  return sprite;
}

}  // namespace

AtlasLayout LayOutAtlas(const std::vector<SpriteSource>& sprites, Paging paging) {
  std::vector<std::vector<Tile>> tilesOfSprites(sprites.size());
  ParallelFor(sprites.size(), [&](size_t i) { tilesOfSprites[i] = DrawTiles(sprites[i]); });
  std::vector<Tile> tiles;
  // Joining the results by sprite index keeps the order independent of which drawing finished
  // first. The vector is complete from here on, so pointers to its tiles stay valid.
  for (std::vector<Tile>& some : tilesOfSprites) std::ranges::move(some, std::back_inserter(tiles));

  AtlasLayout layout;
  Element index{"atlas"};
  for (const Sheet& sheet : Arrange(tiles, paging)) {
    // This reference holds only until the next page is added, as the vector may then reallocate.
    const Image& image = layout.pages.emplace_back(AtlasLayout::Page{Paint(sheet), sheet.backdrop}).image;
    Element& page =
        index.children.emplace_back(Element{"page"}).Set("w", image.width()).Set("h", image.height());
    for (const Tile* tile : sheet.tiles) page.children.push_back(Describe(*tile));
  }
  layout.index = index.ToXml();
  return layout;
}

}  // namespace content
