#include "engine/storage/data_folder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/screen.h"
#include "framework/framework_fixture.h"
#include "framework/scenes/blind_transition.h"
#include "framework/screenshots/screenshot_util.h"
#include "support/temp_folder.h"

namespace BaseFramework {
namespace {

using engine::Bitmap;
using engine::Color;
using engine::Rect;
using ScreenshotUtil::Capture;

class Screenshots : public FrameworkTest {
 protected:
  ScreenshotUtil::Output To(std::filesystem::path path) {
    return {{this, [this](const std::filesystem::path& written) { trace = written.filename(); }}, path};
  }

  /// Runs the capture, and returns the bytes of the file that it reported.
  std::string Run(engine::Routine capture) {
    trace.clear();
    engine::Object::Create("Camera").AddComponent<engine::Behaviour>().StartRoutine(std::move(capture));
    Step();
    return engine::Files::Read(folder / trace).value_or("");
  }

  const TempFolder folder;
  const engine::DataFolder data{folder.path()};
};

TEST_F(Screenshots, AnAreaIsCopiedIntoAPictureAndWatermarked) {
  const Color red = Color::Hex(0xFF0000);
  auto output = To(folder / "part.png");
  output.watermask.emplace(2, 1).SetPixel(1, 0, red);
  const Bitmap shot =
      Bitmap::Decode(Run(Capture(Rect{{0, 0}, {20, 20}}, std::make_shared<Bitmap>(30, 30), 10, 5, output)));
  EXPECT_EQ(shot.GetPixel(19, 10), red);
  EXPECT_EQ(shot.GetPixel(18, 10), shot.GetPixel(10, 5));
  EXPECT_EQ(shot.GetPixel(10, 5).a, 1);
  EXPECT_EQ(shot.GetPixel(9, 5).a, 0);

  EXPECT_THAT(Run(Capture(To({}))), testing::StartsWith("\xFF\xD8"));
  EXPECT_EQ(trace, "screenshot.jpg");
  EXPECT_EQ(Run(Capture(Rect{{-5, 0}, {20, 20}}, To(folder / "outside.png"))), "");
}

TEST_F(Screenshots, TheBlindCoversTheWholeScreenAndLeavesAgain) {
  auto& page = engine::Object::Create("Page");
  page.AddComponent<engine::Canvas>();
  page.AddComponent<engine::CanvasScaler>();
  page.AddComponent<engine::Image>();
  const auto whiteShare = [&] {
    const Bitmap shot = Bitmap::Decode(Run(Capture(page, To(folder / "page.png"))));
    EXPECT_EQ(engine::Vec2(shot.width(), shot.height()), engine::Screen::size());
    int white = 0;
    for (std::size_t red = 0; red < shot.bytes().size(); red += 4) white += shot.bytes()[red] > 127;
    return static_cast<float>(white) / static_cast<float>(shot.width() * shot.height());
  };
  BlindTransition& blind = BlindTransition::instance();
  blind.onEnterCallback.Add(this, [this](TransitionBase&) { trace += "entered"; });
  blind.onExitCallback.Add(this, [this](TransitionBase&) { trace += "left"; });
  blind.Enter();
  Step(60);
  EXPECT_EQ(trace, "entered");
  EXPECT_LT(whiteShare(), 0.001f);

  trace.clear();
  blind.Exit();
  Step(60);
  EXPECT_EQ(trace, "left");
  EXPECT_EQ(whiteShare(), 1);
}

}  // namespace
}  // namespace BaseFramework
