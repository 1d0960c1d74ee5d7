/*
 * Turns sprites into encoded pages and an index, by way of the cache, and puts them into a pack.
 * KeyOf describes the inputs and Compile lays out and encodes them. Both cached and fresh results
 * are a list of strings with the index last, an order that AddAtlas depends on.
 */
#include "content/atlas/atlas_compiler.h"

#include <fmt/core.h>

#include "content/atlas/webp.h"
#include "content/base/parallel.h"

namespace content {
namespace {

/// Goes up with any change to how sprites are drawn, cut, packed or encoded.
constexpr const char* kCacheLabel = "atlas 2";

// Whatever affects the pages or the index must be part of the key, or a stale atlas would be
// reused. The drawing's source location is left out, so art that merely moves within its file
// keeps its key.
Cache::Key KeyOf(const std::vector<SpriteSource>& sprites, Fidelity fidelity) {
  Cache::Key key{kCacheLabel, fidelity == Fidelity::Lossless ? "lossless" : "lossy"};
  for (const auto& [name, drawing, cut, border, size] : sprites) {
    const Box view = drawing.view;
    key.push_back(fmt::format("{} {} {},{} {},{},{},{} {},{},{},{} {}", name, static_cast<int>(cut), size.x,
                              size.y, border.left, border.top, border.right, border.bottom, view.x, view.y,
                              view.width, view.height, drawing.density));
    key.push_back(drawing.markup);
  }
  return key;
}

/// The pages, then the index.
std::vector<std::string> Compile(const std::vector<SpriteSource>& sprites, Fidelity fidelity) {
  const AtlasLayout layout = LayOutAtlas(sprites, Paging::ForTheGame);
  std::vector<std::string> parts(layout.pages.size());
  ParallelFor(parts.size(), [&](size_t i) {
    // Each call writes only its own slot, so the pages keep their order however the work is shared
    // out.
    parts[i] = EncodeWebP(layout.pages[i].image, fidelity == Fidelity::Lossless && !layout.pages[i].backdrop);
  });
  parts.push_back(layout.index);
  return parts;
}

}  // namespace

std::string AddAtlas(Pack& pack, const std::string& name, const std::vector<SpriteSource>& sprites,
                     Fidelity fidelity, const Cache& cache) {
  std::vector<std::string> parts =
      cache.FetchAll(KeyOf(sprites, fidelity), [&] { return Compile(sprites, fidelity); });
  // The last part is the index: three parts mean pages 0 and 1. The loop moves the pages out but
  // leaves the index, which is used below.
  for (int page = 0; page < std::ssize(parts) - 1; ++page) {
    pack.AddEntry(engine::PageEntryOf(name, page), std::move(parts[page]));
  }
  pack.Add<engine::SpriteAtlas>(name, parts.back());
  return parts.back();
}

}  // namespace content
