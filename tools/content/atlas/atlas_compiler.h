#pragma once

#include "content/atlas/atlas_layout.h"
#include "content/build/cache.h"
#include "content/build/pack.h"

namespace content {

/// Lossy pages suit pictures. Interface art is stretched and tinted, which would show their blotches.
enum class Fidelity { Lossy, Lossless };

/// Draws the sprites, or takes them from the cache, and adds them to the pack as an atlas. Backdrops are
/// always lossy. Returns the atlas's index.
std::string AddAtlas(Pack& pack, const std::string& name, const std::vector<SpriteSource>& sprites,
                     Fidelity fidelity, const Cache& cache);

}  // namespace content
