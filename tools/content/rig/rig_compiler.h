#pragma once

#include "content/atlas/atlas_compiler.h"
#include "content/rig/rig_source.h"

namespace content {

/// Adds a rig and the atlas of its pieces to the pack.
inline void AddRig(Pack& pack, const std::string& name, const RigSource& rig, const Cache& cache) {
  const std::string index = AddAtlas(pack, engine::AtlasOfRig(name), rig.Sprites(), Fidelity::Lossy, cache);
  pack.Add<engine::RigData>(name, rig.ToXml(index));
}

}  // namespace content
