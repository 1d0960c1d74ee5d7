#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/base/callback.h"
#include "engine/render/bitmap.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace GameUtil::RectTransformExtension {

/// The screen pixels between the element's bottom left and top right corners.
engine::Rect GetScreenRect(const engine::Object& self);

}  // namespace GameUtil::RectTransformExtension

/// Routines that wait for the end of the frame and write the screen, or a part of it, to a picture file. A
/// part outside the screen, or a file that cannot be written, ends the routine with an error and no report.
namespace BaseFramework::ScreenshotUtil {

/// "screenshot.jpg" in the data folder.
std::filesystem::path SCREENSHOT_FILE_PATH();

struct Output {
  /// Is given the path of the file once it is written.
  engine::Callback<const std::filesystem::path&> onFinish;
  /// `SCREENSHOT_FILE_PATH` when empty.
  std::filesystem::path path;
  std::optional<engine::Bitmap> watermask;
};

/// What to capture: a rectangle in screen pixels, or where an element is now.
struct Area {
  Area(const engine::Rect& fromRect) : rect(fromRect) {}
  Area(const engine::Object& element) : rect(GameUtil::RectTransformExtension::GetScreenRect(element)) {}

  engine::Rect rect;
};

/// The whole screen, or an area, as a picture of its own.
engine::Routine Capture(Output output);
engine::Routine Capture(Area from, Output output);
/// The area copied into a larger picture, which is what gets written.
engine::Routine Capture(Area from, std::shared_ptr<engine::Bitmap> toTex, int toX, int toY, Output output);
/// The same, resized to `toRect`.
engine::Routine Capture(Area from, std::shared_ptr<engine::Bitmap> toTex, engine::Rect toRect, Output output);

}  // namespace BaseFramework::ScreenshotUtil
