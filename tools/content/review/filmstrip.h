#pragma once

#include <filesystem>
#include <string>

#include "content/art/image.h"
#include "content/art/kit.h"

namespace content {

/// Frames of one animation of a rig or story picture, or a row of frames for each when `animation` is empty.
/// They are cut and posed just as in the game.
Image DrawFilmstrip(const std::filesystem::path& file, const std::string& animation, const Kit& kit);

}  // namespace content
