#include "framework/settings/screen_size_manager.h"

#include "engine/ui/screen.h"
#include "framework/log.h"
#include "framework/settings/app_setting.h"

namespace BaseFramework {

using engine::Vec2;

void ScreenSizeManager::Init(Vec2 idealSize, float weight) {
  if (_fit) return;
  if (IsPortrait() != (idealSize.x <= idealSize.y)) std::swap(idealSize.x, idealSize.y);
  const Vec2 screenSize = engine::Screen::size(), safeSize = engine::Screen::safeArea().size();
  Log::I(this, "screensize: {0}, safeArea: {1}", screenSize, safeSize);

  const bool wider = Ratio(safeSize) > Ratio(idealSize);
  const StretchType stretch = wider == IsPortrait() ? StretchType::Height : StretchType::Width;
  _fit = Fit{idealSize, screenSize, safeSize, Blend(screenSize / idealSize, weight),
             Ratio(safeSize) == Ratio(idealSize) ? StretchType::None : stretch};
}

bool ScreenSizeManager::IsPortrait() { return engine::Screen::size().x <= engine::Screen::size().y; }

std::string ScreenSizeManager::ToString() {
  return Format(
      "screenModle:{0}\n idealRatio:{1}\n idealSize:{2}\n screenRatio:{3}\n screenSize{4}\n "
      "canvasRealRatio:{5}\n "
      "canvasRealSize:{6}",
      IsPortrait() ? "Portrait" : "LandscapeLeft", GetIdealRatio(), GetIdealSize(), GetScreenRatio(),
      GetScreenSize(), GetCanvasRealRatio(), GetCanvasRealSize());
}

float ScreenSizeManager::Blend(Vec2 ratios, float weight) {
  return ratios.x * std::pow(ratios.y / ratios.x, std::clamp(weight, 0.f, 1.f));
}

const ScreenSizeManager::Fit& ScreenSizeManager::Fitted() {
  const ScreenSetting& setting = ScreenSetting::instance();
  Init({setting.idealScreenSizeMin, setting.idealScreenSizeMax}, setting.defaultMatch);
  return *_fit;
}

}  // namespace BaseFramework
