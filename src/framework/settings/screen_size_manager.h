#pragma once

#include <optional>
#include <string>

#include "engine/base/math.h"
#include "framework/singleton.h"

namespace BaseFramework {

/// Which side of the design a screen of another shape runs out of first.
enum class StretchType { None, Width, Height };

/// How the design size maps onto this screen, worked out at the first query and kept. Sizes are in design
/// units, except the screen's.
class ScreenSizeManager : public Singleton<ScreenSizeManager> {
 public:
  /// With the screen settings. Only the first `Init` counts.
  void Init() { Fitted(); }
  /// `weight` runs from matching the width (0) to matching the height (1).
  void Init(engine::Vec2 idealSize, float weight);

  bool ShouldFix() { return GetStretchType() != StretchType::None; }
  StretchType GetStretchType() { return Fitted().stretchType; }
  engine::Vec2 GetIdealSize() { return Fitted().idealSize; }
  float GetIdealRatio() { return Ratio(GetIdealSize()); }
  engine::Vec2 GetScreenSize() { return Fitted().screenSize; }
  float GetScreenRatio() { return Ratio(GetScreenSize()); }
  /// The whole screen, and the safe part of it.
  engine::Vec2 GetCanvasSize() { return GetScreenSize() / Fitted().factor; }
  engine::Vec2 GetCanvasRealSize() { return Fitted().safeSize / Fitted().factor; }
  float GetCanvasRealRatio() { return Ratio(Fitted().safeSize); }
  /// Whether the safe area is smaller than the screen, and by how much.
  bool IsSpecificScreen() { return Fitted().safeSize != GetScreenSize(); }
  engine::Vec2 GetSpecificOffset() { return GetCanvasSize() - GetCanvasRealSize(); }

  static bool IsPortrait();
  static bool IsLandscape() { return !IsPortrait(); }

  std::string ToString();

  /// The factor between the two of `ratios`, `weight` of the way from x to y on a logarithmic scale.
  static float Blend(engine::Vec2 ratios, float weight);

 private:
  struct Fit {
    engine::Vec2 idealSize, screenSize, safeSize;
    /// Pixels to a design unit.
    float factor;
    StretchType stretchType;
  };

  static float Ratio(engine::Vec2 size) { return size.x / size.y; }
  const Fit& Fitted();

  std::optional<Fit> _fit;
};

}  // namespace BaseFramework
