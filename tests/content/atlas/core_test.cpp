/*
 * Checks that FindCore returns the largest rectangle of one alpha value, drawn in by 2 pixels. The
 * L has a 40 by 12 foot, larger than its 8 by 40 stem, so the opaque core is the foot; the clear
 * core is the 32 by 28 space beside them, and an alpha found nowhere gives an empty box.
 */
#include "content/atlas/core.h"

namespace content {
namespace {

TEST(FindCore, TakesTheLargerArmOfAnLAndStaysClearOfItsEdges) {
  Image image(40, 40);
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 40; ++x) image.at(x, y) = x < 8 || y >= 28 ? 0xFF123456 : 0;
  }
  const auto corners = [&](std::uint8_t alpha) {
    const PixelBox box = FindCore(image, alpha);
    return std::array{box.x, box.y, box.x + box.width, box.y + box.height};
  };
  EXPECT_THAT(corners(0xFF), testing::ElementsAre(2, 30, 38, 38));
  EXPECT_THAT(corners(0), testing::ElementsAre(10, 2, 38, 26));
  EXPECT_TRUE(FindCore(image, 0x80).empty());
}

}  // namespace
}  // namespace content
