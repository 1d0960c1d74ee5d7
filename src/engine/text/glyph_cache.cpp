/*
 * Renders a glyph the first time it is asked for, packs it into a texture page and answers later
 * requests from a map. `Find` builds the key, `Add` copies the pixels and `Reserve` finds the
 * place. An entry and its page last until a `BeginFrame` that clears the cache, so callers should
 * not keep them across frames.
 */
#include "engine/text/glyph_cache.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

/// Clear pixels around each glyph, for the filter to fade into.
constexpr int kMargin = 1;
constexpr int kRowStep = 8;
constexpr float kSizeStepsPerPixel = 8;

}  // namespace

// A frame that began empty shows how many pages are really needed. If that was 2, the cache is
// kept until a third page appears, then cleared and measured again.
void GlyphCache::BeginFrame() {
  if (_fresh) _pagesNeeded = std::max<std::size_t>(_pages.size(), 1);
  _fresh = _pages.size() > _pagesNeeded;
  if (!_fresh) return;
  _entries.clear();
  _pages.clear();
}

const GlyphCache::Entry& GlyphCache::Find(Font font, unsigned glyph, float pixelSize, int phase) {
  // Sizes are rounded to eighths of a pixel, so 20.07 becomes 161 steps, or 20.125. The largest is
  // 1600 steps, which fits the key's 16 bits.
  const float steps = std::round(std::clamp(pixelSize, 1.f, kLargestPixelSize) * kSizeStepsPerPixel);
  const std::uint64_t key = std::uint64_t{glyph} << 32 | static_cast<unsigned>(steps) << 16 |
                            static_cast<unsigned>(font) << 8 | static_cast<unsigned>(phase);
  if (const auto found = _entries.find(key); found != _entries.end()) return found->second;
  const float size = steps / kSizeStepsPerPixel;
  return _entries[key] =
             Add(Typeface::Of(font).Render(glyph, size, static_cast<float>(phase) / kPhases), size);
}

GlyphCache::Entry GlyphCache::Add(const Typeface::Picture& picture, float pixelSize) {
  if (picture.width == 0 || picture.height == 0) return {};
  const glm::ivec2 size = glm::ivec2(picture.width, picture.height) + 2 * kMargin;
  // Comes before `_pages.back()` is read, since reserving may add a page.
  const glm::ivec2 corner = Reserve(size);
  Texture& page = *_pages.back();
  for (int y = 0; y < picture.height; ++y) {
    page.WriteRow(corner.x + kMargin, corner.y + kMargin + y,
                  {picture.rows + y * picture.pitch, static_cast<std::size_t>(picture.width)});
  }
  const Vec2 bottomLeft(picture.left - kMargin, picture.top - picture.height - kMargin);
  return {&page,
          {{bottomLeft / pixelSize, (bottomLeft + Vec2(size)) / pixelSize},
           {Vec2(corner) / Vec2(kPageSide), Vec2(corner + size) / Vec2(kPageSide)}}};
}

// Heights are rounded up to a multiple of 8 and a row takes just one such height: 13 and 16 share
// a row, 17 goes to one of 24. With no rows, `y` starts at the page's end, which forces a new
// page.
glm::ivec2 GlyphCache::Reserve(glm::ivec2 size) {
  if (_pages.empty()) _rows.clear();
  const int height = (size.y + kRowStep - 1) / kRowStep * kRowStep;
  auto row = std::ranges::find_if(
      _rows, [&](const Row& each) { return each.height == height && each.filled + size.x <= kPageSide; });
  if (row == _rows.end()) {
    int y = _rows.empty() ? kPageSide : _rows.back().y + _rows.back().height;
    if (y + height > kPageSide) {
      _pages.push_back(Texture::Stencil("glyphs", kPageSide));
      _rows.clear();
      y = 0;
    }
    row = _rows.insert(_rows.end(), {y, height});
  }
  return {std::exchange(row->filled, row->filled + size.x), row->y};
}

}  // namespace engine
