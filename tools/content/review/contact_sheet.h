#pragma once

#include <filesystem>
#include <vector>

#include "content/art/image.h"
#include "content/art/kit.h"

namespace content {

/// Draws the sprites, kit parts, pictures and rigs in the given files and folders side by side. With
/// `stages`, a story picture is shown after each section, with its chips, icon, emblem and quiz spot.
Image DrawContactSheet(const std::vector<std::filesystem::path>& sources, const Kit& kit, bool stages);

}  // namespace content
