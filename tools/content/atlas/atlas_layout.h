#pragma once

#include <string>
#include <vector>

#include "content/art/drawing.h"
#include "engine/base/math.h"

namespace content {

/// One sprite of an atlas, as it is to be drawn.
struct SpriteSource {
  enum class Cut {
    Trimmed,    ///< Stored without its clear margin.
    Sliced,     ///< Stored whole, to be stretched by its border.
    Fragments,  ///< Stored as any number of tight sprites of one name; only rigs draw these.
  };

  std::string name;
  Drawing drawing;
  Cut cut = Cut::Trimmed;
  engine::Insets border = {};
  /// In design units, where that is not the size of the drawing's view.
  engine::Vec2 size = {drawing.view.width, drawing.view.height};
};

/// Sprites drawn and packed onto pages, with the index that `engine::SpriteAtlas` reads.
struct AtlasLayout {
  struct Page {
    Image image;
    bool backdrop = false;  ///< It holds one large picture, which can leave memory on its own.
  };

  std::string index;
  std::vector<Page> pages;
};

enum class Paging { ForTheGame, OnePage };

AtlasLayout LayOutAtlas(const std::vector<SpriteSource>& sprites, Paging paging);

}  // namespace content
