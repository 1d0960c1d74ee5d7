#pragma once

#include <unordered_map>

#include "engine/render/patches.h"
#include "engine/render/texture.h"
#include "engine/text/typeface.h"

namespace engine {

/// Glyphs rendered at the very size in pixels at which they are shown, packed in rows on a page. A frame that
/// fills the page goes on to another; the next starts afresh, and so keeps only what is still on screen.
class GlyphCache {
 public:
  /// Larger glyphs are rendered at this size and stretched.
  static constexpr float kLargestPixelSize = 200;
  /// The places between two pixels at which a glyph can start.
  static constexpr int kPhases = 3;

  struct Entry {
    const Texture* page = nullptr;  ///< None for a glyph without ink.
    Patch patch;                    ///< In ems from the whole pixel at which the glyph starts.
  };

  void BeginFrame();
  const Entry& Find(Font font, unsigned glyph, float pixelSize, int phase);

 private:
  static constexpr int kPageSide = 1024;

  struct Row {
    int y, height, filled = 0;
  };

  Entry Add(const Typeface::Picture& picture, float pixelSize);
  glm::ivec2 Reserve(glm::ivec2 size);

  std::unordered_map<std::uint64_t, Entry> _entries;
  std::vector<std::shared_ptr<Texture>> _pages;
  std::vector<Row> _rows;  ///< Of the last page.
  /// How many pages one frame has needed: starting afresh would not get below that.
  std::size_t _pagesNeeded = 1;
  bool _fresh = true;
};

}  // namespace engine
