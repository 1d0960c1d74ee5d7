/*
 * Draws small pieces of sprite markup and checks single pixels or the boxes found around the art.
 * Draw wraps the markup in a sprite, expands it with an empty kit and rasterises it at one pixel
 * to the unit, so coordinates in the markup are also pixel coordinates.
 */
#include "content/art/artwork.h"

#include "content/art/drawing.h"
#include "content/atlas/fragments.h"

namespace content {
namespace {

constexpr uint32_t kRed = 0xFFFF0000, kBlue = 0xFF0000FF, kClear = 0;

Image Draw(const std::string& body, Box view) {
  const Kit kit;
  const Artwork artwork(ParseXml("<sprite>" + body + "</sprite>", {}), kit);
  return Drawing{artwork.Markup(artwork.root()), view, 1}.Rasterise();
}

TEST(ArtworkTest, EachPlacingHasItsOwnParametersEvenInItsGradients) {
  const Image image = Draw(R"svg(
    <part name="flag" cloth="#FF0000" pole="yes">
      <linearGradient id="dye"><stop stop-color="{cloth}"/></linearGradient>
      <rect width="4" height="2" fill="url(#dye)"/>
      <rect y="2" width="1" height="2" fill="{cloth}" unless="pole=no|broken"/>
    </part>
    <put part="flag"/>
    <repeat at="10,0 20,0"><put part="flag" cloth="#0000FF" pole="broken" flip="true"/></repeat>)svg",
                           {0, 0, 24, 4});
  // The plain flag covers x 0 to 4. The repeated ones are flipped, so they run left from 10 and
  // 20, to 6 and 16, and (11, 0) stays clear. Their pole would cover (9, 3), but "broken" is in
  // the unless list. A gradient shared between placings would give them the wrong cloth.
  EXPECT_EQ(image.at(1, 0), kRed);
  EXPECT_EQ(image.at(0, 3), kRed);
  EXPECT_EQ(image.at(7, 0), kBlue);
  EXPECT_EQ(image.at(17, 0), kBlue);
  EXPECT_EQ(image.at(11, 0), kClear);
  EXPECT_EQ(image.at(9, 3), kClear);
}

TEST(FragmentsTest, ArtIsCutAtWideGapsAndNowhereElse) {
  const auto fragments = [](const std::string& squares) {
    return FindFragments(
        Draw("<repeat at='" + squares + "'><rect width='50' height='50'/></repeat>", {0, 0, 400, 400}));
  };
  const std::vector<PixelBox> apart = fragments("10,10 300,10 300,300");
  ASSERT_EQ(apart.size(), 3u);
  // A 50 pixel square gets a margin of one pixel on each side, hence 52.
  for (const PixelBox& box : apart) EXPECT_EQ(box.width * box.height, 52 * 52);
  // The squares end at 60 and start at 64, and a gap of 4 is too narrow to cut.
  EXPECT_EQ(fragments("10,10 64,10").size(), 1u);
  // Each square overlaps the next by 5 pixels, so the chain holds together though its ends are far
  // apart.
  EXPECT_EQ(fragments("0,0 45,45 90,90 135,135").size(), 1u);
}

}  // namespace
}  // namespace content
