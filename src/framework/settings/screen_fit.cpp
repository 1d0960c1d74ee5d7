#include "framework/settings/screen_fit.h"

#include "engine/scene/fields.h"
#include "framework/settings/screen_size_manager.h"

namespace BaseFramework {

void ScreenFit::Fit() {
  using enum FitType;
  ScreenSizeManager& screen = ScreenSizeManager::instance();
  if (!screen.ShouldFix()) return;
  if (isAuto) matchWidthOrHeight = screen.GetStretchType() == StretchType::Height ? 1 : 0;

  engine::Vec2 factor(screen.Blend(screen.GetCanvasRealSize() / screen.GetIdealSize(), matchWidthOrHeight));
  if (fitType == WidthScale || fitType == WidthSize) factor.y = 1;
  if (fitType == HeightScale || fitType == HeightSize) factor.x = 1;
  if (fitType == ChangeScale || fitType == WidthScale || fitType == HeightScale) {
    object().set_localScale(object().localScale() * factor);
  } else {
    object().set_sizeDelta(object().sizeDelta() * factor);
  }
}

void ScreenFit::Describe(engine::Fields& fields) {
  Behaviour::Describe(fields);
  fields("matchWidthOrHeight", matchWidthOrHeight)("auto", isAuto);
  fields.Choice("fitType", fitType, "changeScale changeSize widthScale heightScale widthSize heightSize");
}

}  // namespace BaseFramework
