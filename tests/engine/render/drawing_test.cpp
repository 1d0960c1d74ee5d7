/*
 * Draws small layouts into a hidden window, reads the screen back and compares single pixels. Show
 * replaces the canvas, steps the world and takes the shot; At then reads that shot relative to the
 * middle of the screen. After changing an object by hand a test must call Shoot again, or it would
 * look at the old picture. Sprites are made in code, so the expected colours follow from their
 * geometry. Draw calls and logged faults show what pixels cannot: batching and skipped work.
 */
#include <fmt/format.h>

#include "engine/fx/image_effect.h"
#include "engine/fx/line_renderer.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "support/test_fonts.h"
#include "support/world_test.h"

namespace engine {
namespace {

constexpr unsigned kBlack = 0x000000, kWhite = 0xFFFFFF, kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF;

MATCHER_P(Is, rgb, "") {
  const Color wanted = Color::Hex(rgb);
  *result_listener << "is " << arg.r << "," << arg.g << "," << arg.b;
  // Allows about 7 steps of 255 in a single channel, for blending and rounding. Alpha is not
  // compared.
  return glm::distance(Vec3(arg.r, arg.g, arg.b), Vec3(wanted.r, wanted.g, wanted.b)) < 0.03f;
}

/// Sprites of 40 by 40 with borders of 10: "flag" is red above blue, "ring" is white with a clear middle.
class DrawingTest : public WorldTest {
 protected:
  AssetPtr<Sprite> FindSprite(std::string_view name) const override {
    Bitmap pixels(40, 40);
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 40; ++x) {
        // Pixels 10 to 29 each way, which leaves a frame as wide as the border.
        const bool middle = std::min(x, y) >= 10 && std::max(x, y) < 30;
        pixels.SetPixel(
            x, y, name.starts_with("ring") ? Color::Hex(kWhite, !middle) : Color::Hex(y < 20 ? kBlue : kRed));
      }
    }
    // "broken" gets bytes that are no picture. Making the texture does not fail; the fault comes
    // when it is first drawn.
    const auto texture =
        Texture::FromEncoded(std::string(name), name == "broken" ? "junk" : pixels.EncodeToPng());
    auto sprite = std::make_shared<Sprite>(Sprite{
        "", texture, Vec2(40), {Vec2(0), Vec2(40)}, {Vec2(0), Vec2(1)}, {10, 10, 10, 10}, name == "flag"});
    // Without borders the two variants are stretched whole, so they differ in their cores alone.
    if (name.starts_with("ring-")) sprite->border = {};
    if (name == "ring-with-cores") {
      // Fractions of the 40 pixels. The solid core is 2 to 38 across and 2 to 8 up, within the
      // white lower edge; the hollow one is 12 to 28, within the clear middle. A core reaching
      // over other pixels would change the picture.
      sprite->solid = {{0.05f, 0.05f}, {0.95f, 0.2f}};
      sprite->hollow = {Vec2(0.3f), Vec2(0.7f)};
    }
    return sprite;
  }

  /// Shows an object of 200 by 200 in the middle of the screen, in place of the one before.
  Object& Show(const std::string& inside) {
    // Destroys the canvas of the last call, so an object returned by that call must not be used
    // any more.
    if (_canvas) _canvas->Destroy();
    _canvas = ShowCanvas(R"(<Object size="200,200">)" + inside + "</Object>");
    Shoot();
    return _canvas->GetChild(0);
  }

  void Shoot() {
    Step();
    shot = Window::ReadScreen();
  }

  /// From the middle of the screen.
  Color At(int x, int y) const { return shot.GetPixel(360 + x, 640 + y); }

  TestFonts fonts;
  Window window{{.size = Vec2(720, 1280), .hidden = true}};
  Bitmap shot{1, 1};

 private:
  Ref<Object> _canvas;
};

TEST_F(DrawingTest, SolidAndHollowCoresChangeNoPixel) {
  for (const char* layout :
       {R"(<Object size="700,1200"><Image sprite="{}" type="simple" color="#00FF00"/></Object>)",
        R"(<Object size="700,1200"><Image sprite="{}" alpha="0.5"/></Object>)",
        R"(<Object size="700,1200"><Mask sprite="{}"/>
                                  <Object anchor="fill"><Image sprite="flag"/></Object>
                                  <Object size="300,1200"><Image color="#00FF0080"/></Object></Object>)"}) {
    Show(fmt::format(fmt::runtime(layout), "ring-unsliced"));
    // A copy, because the next Show overwrites `shot`.
    const Bitmap plain = shot;
    Show(fmt::format(fmt::runtime(layout), "ring-with-cores"));
    EXPECT_TRUE(std::ranges::equal(plain.bytes(), shot.bytes(), [](int a, int b) {
      return std::abs(a - b) <= 2;
    })) << layout;
  }
}

TEST_F(DrawingTest, ImagesClipsAndEffectsGiveTheRightPixels) {
  struct Probe {
    int x, y;
    unsigned color;
  };
  // Twice the size of its parent, so that a clip or mask has something to cut off.
  const std::string wide = R"(<Object size="400,400"><Image sprite="flag"/></Object>)";
  // The parent reaches from -100 to 100. A sliced ring keeps its 10 pixel frame, so 95 is drawn
  // and 80 is clear; a simple one is scaled by 5, so its frame is 50 wide and 80 is white. A fill
  // of 0.25 ends at -50, between the probes -55 and -45. A radial fill of 0.625 runs 225 degrees
  // clockwise from the top and ends on the lower left diagonal, which the probes (-20, -60) and
  // (-60, -20) straddle. Grey turns pure red into 0.3 of full brightness, 0x4D.
  const std::pair<std::string, std::vector<Probe>> cases[] = {
      {R"(<Image sprite="flag"/>)", {{99, 99, kRed}, {-100, -100, kBlue}, {100, 0, kBlack}}},
      {R"(<Image sprite="ring" alpha="0.5"/>)", {{95, 0, 0x808080}, {80, 0, kBlack}}},
      {R"(<Image sprite="ring" type="simple"/>)", {{80, 0, kWhite}, {40, 0, kBlack}}},
      {R"(<Object size="200,50"><Image sprite="flag" preserveAspect="true"/></Object>)",
       {{20, 9, kRed}, {30, 9, kBlack}}},
      {R"(<Object size="200,50"><Image sprite="ring" cover="true"/></Object>)",
       {{60, 20, kWhite}, {0, 24, kBlack}, {60, 30, kBlack}}},
      {R"(<Image type="filled" fillAmount="0.25"/>)", {{-55, 0, kWhite}, {-45, 0, kBlack}}},
      {R"(<Image type="filled" fillMethod="radial" fillAmount="0.625"/>)",
       {{50, 50, kWhite}, {-20, -60, kWhite}, {-60, -20, kBlack}, {-50, 50, kBlack}}},
      {"<RectClip/>" + wide, {{99, 50, kRed}, {100, 50, kBlack}, {0, -101, kBlack}}},
      {R"(<Mask sprite="ring"/>)" + wide,
       {{95, 50, kRed}, {95, -50, kBlue}, {50, 50, kBlack}, {105, 50, kBlack}}},
      {R"(<Image sprite="flag"/><ImageEffect grey="1"/>)", {{0, 50, 0x4D4D4D}}},
      {R"(<Image sprite="flag"/><ImageEffect colorFactor="1" effectColor="#00FF00"/>)", {{0, 50, 0xFFFF00}}},
      {R"(<Image/><ImageEffect dissolve="1"/>)", {{0, 0, kBlack}, {70, -30, kBlack}}},
      {R"(<Image sprite="flag"/><ImageEffect shine="0.5" shineRotation="0"/>)",
       {{0, 50, 0xFF8C8C}, {60, 50, kRed}}},
      {R"(<Image/><ImageEffect cutPosition="0.75" cutAngle="45"/>)",
       {{30, 95, kWhite}, {55, 95, kBlack}, {0, 0, kBlack}}},
  };
  for (const auto& [xml, probes] : cases) {
    Show(xml);
    for (const auto& [x, y, color] : probes)
      EXPECT_THAT(At(x, y), Is(color)) << xml << " at " << x << "," << y;
  }
}

TEST_F(DrawingTest, BatchesWhatDoesNotOverlapAndKeepsTheOrderOfWhatDoes) {
  std::string rows;
  // Eleven rows, 100 apart and 60 high, so none touches another. Their images can share one draw
  // call and their texts a second; the green image covers the middle row and needs a third after
  // them.
  for (int y = -500; y <= 500; y += 100) {
    rows += "<Object size='300,60' at='0," + std::to_string(y) +
            "'><Image/><Object><Text text='Amen'/></Object></Object>";
  }
  Show(rows + R"(<Object size="90,50"><Image color="#00FF00"/></Object>)");
  EXPECT_EQ(window.drawCalls(), 3);
  // The green image reaches from -45 to 45, so no letter beneath may show anywhere in this range.
  for (int x = -40; x < 40; ++x) ASSERT_THAT(At(x, 0), Is(kGreen));
}

TEST_F(DrawingTest, ABrokenPictureIsOneFaultAndIsNotEvenDecodedWhileCovered) {
  LogCapture faults(LogType::Fault);
  Object& object = Show(R"(<Image sprite="broken"/><Object size="720,1280"><Image sprite="flag"/></Object>)");
  EXPECT_EQ(window.drawCalls(), 1);
  EXPECT_THAT(faults.lines(), testing::IsEmpty());
  // Removes the cover, which is the only child object. The broken image is now drawn in two frames
  // but must be reported once.
  object.GetChild(0).SetActive(false);
  Shoot();
  Shoot();
  EXPECT_THAT(faults.lines(), testing::ElementsAre(testing::HasSubstr("broken")));
  EXPECT_THAT(At(0, 0), Is(kBlack));
}

TEST_F(DrawingTest, TextTakesItsTagsColoursAndItsCharactersAlphas) {
  Text& text = *Show(R"(<Text font="black" size="120" color="#0000FF"/>)").GetComponent<Text>();
  text.SetText("I<color=#00FF00>I</color>I");
  // Indices count visible characters and not tags, so 2 is the last I.
  text.SetCharacterAlpha(2, 0);
  Shoot();
  const auto middleOf = [&](int index) {
    return At(static_cast<int>(text.CharacterRect(index).center().x), 0);
  };
  EXPECT_THAT(middleOf(0), Is(kBlue));
  EXPECT_THAT(middleOf(1), Is(kGreen));
  EXPECT_THAT(middleOf(2), Is(kBlack));
}

TEST_F(DrawingTest, ALineHasItsWidthItsGradientAndRoundEnds) {
  Object& object = Show(R"(<LineRenderer width="40" gradient="#FF0000 #0000FF"/>)");
  const Vec2 start = object.TransformPoint({-100, 0});
  // Points are in world space. The repeated start makes a segment of no length, which must not
  // spoil the line or its end.
  object.GetComponent<LineRenderer>()->points = {start, start, object.TransformPoint({100, 0})};
  Shoot();
  EXPECT_THAT(At(-115, 0), Is(kRed));
  EXPECT_THAT(At(115, 0), Is(kBlue));
  EXPECT_THAT(At(0, 16), Is(0x800080));
  EXPECT_THAT(At(0, 23), Is(kBlack));
  // About 25 from the end point at (100, 0), beyond the radius of 20. A square end would have
  // covered it.
  EXPECT_THAT(At(118, 18), Is(kBlack));
}

TEST_F(DrawingTest, AScreenReadSurvivesCroppingAndJpeg) {
  Show(R"(<Image sprite="flag"/>)");
  // The crop starts at row 560 and the colours meet at 640, so that is row 80 here. Rows 10 and
  // 150 are far enough away that JPEG does not blur them.
  const Bitmap read = Bitmap::Decode(shot.Crop(300, 560, 32, 160).EncodeToJpeg());
  EXPECT_THAT(read.GetPixel(16, 10), Is(kBlue));
  EXPECT_THAT(read.GetPixel(16, 150), Is(kRed));
  // 700 + 21 is one column more than the 720 there are.
  EXPECT_THROW(shot.Crop(700, 0, 21, 1), std::out_of_range);
}

}  // namespace
}  // namespace engine
