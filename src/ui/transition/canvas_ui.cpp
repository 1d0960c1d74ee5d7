/*
 * Awake and Reset both run Fit, which copies the design size and match from the screen settings
 * into the scaler and then applies them. Components already present are reused, so Fit can be
 * repeated.
 */
#include "ui/transition/canvas_ui.h"

#include "engine/ui/canvas.h"
#include "framework/settings/app_setting.h"

void CanvasUI::Reset() {
  Fit();
  object().set_name(showName);
}

void CanvasUI::Fit() {
  const auto& setting = BaseFramework::ScreenSetting::instance();
  object().GetOrAddComponent<engine::Canvas>();
  auto& scaler = object().GetOrAddComponent<engine::CanvasScaler>();
  scaler.referenceResolution = {setting.idealScreenSizeMin, setting.idealScreenSizeMax};
  scaler.matchWidthOrHeight = setting.defaultMatch;
  scaler.Fit();
}
