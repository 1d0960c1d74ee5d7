#pragma once

#include <string>
#include <vector>

#include "content/art/image.h"

namespace content {

/// One captioned image of a contact sheet.
struct Cell {
  std::string caption;
  Image image;
};

/// Lays cells out in rows, in order, on a neutral ground.
Image ComposeSheet(const std::vector<Cell>& cells);

}  // namespace content
