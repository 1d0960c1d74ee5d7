#include "framework/screenshots/screenshot_util.h"

#include "engine/storage/data_folder.h"
#include "engine/ui/screen.h"
#include "framework/screenshots/texture_2d_extension.h"

engine::Rect GameUtil::RectTransformExtension::GetScreenRect(const engine::Object& self) {
  const auto pixelOf = [&](engine::Vec2 corner) {
    return glm::roundEven(engine::Screen::FromWorld(self.TransformPoint(corner)));
  };
  const engine::Vec2 first = pixelOf(self.rect().min), second = pixelOf(self.rect().max);
  return {glm::min(first, second), glm::max(first, second)};
}

namespace BaseFramework::ScreenshotUtil {
namespace {

using namespace Texture2DExtension;

Bitmap ReadArea(const Area& area) {
  const glm::ivec2 size = glm::roundEven(area.rect.size());
  Bitmap picture(size.x, size.y);
  CaptureScreen(picture, area.rect);
  return picture;
}

void Deliver(Bitmap& picture, const Output& output) {
  const std::filesystem::path path = output.path.empty() ? SCREENSHOT_FILE_PATH() : output.path;
  if (output.watermask) AddWatermark(picture, *output.watermask);
  Save(picture, path);
  output.onFinish(path);
}

}  // namespace

std::filesystem::path SCREENSHOT_FILE_PATH() { return engine::DataFolder::File("screenshot.jpg"); }

engine::Routine Capture(Output output) {
  return Capture(engine::Rect{.max = engine::Screen::size()}, std::move(output));
}

engine::Routine Capture(Area from, Output output) {
  co_await engine::EndOfFrame();
  Bitmap picture = ReadArea(from);
  Deliver(picture, output);
}

engine::Routine Capture(Area from, std::shared_ptr<Bitmap> toTex, int toX, int toY, Output output) {
  co_await engine::EndOfFrame();
  CaptureScreen(*toTex, from.rect, toX, toY);
  Deliver(*toTex, output);
}

engine::Routine Capture(Area from, std::shared_ptr<Bitmap> toTex, engine::Rect toRect, Output output) {
  co_await engine::EndOfFrame();
  const glm::ivec2 corner = glm::roundEven(toRect.min), size = glm::roundEven(toRect.size());
  Overlay(*toTex, ReadArea(from), corner.x, corner.y, size.x, size.y);
  Deliver(*toTex, output);
}

}  // namespace BaseFramework::ScreenshotUtil
