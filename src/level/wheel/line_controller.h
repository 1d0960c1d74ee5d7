#pragma once

#include <span>

#include "engine/fx/line_renderer.h"

/// The line of a swipe or of a guide hand, drawn by the renderer on its object. Renderers on the object's
/// children follow it, as its halo or core.
class LineController : public engine::Behaviour {
 public:
  /// How many points of a smoothed line stand for each of the given ones.
  static constexpr int kSmoothness = 10;

  engine::LineRenderer& lineRenderer() const { return *_renderers.at(0); }

  /// Points are world positions.
  void DrawSmooth(std::span<const engine::Vec2> points);
  void Append(engine::Vec2 point);
  void Clear();
  void SetGradient(const std::vector<engine::Color>& gradient);

 private:
  void OnAttached() override;

  std::vector<engine::Ref<engine::LineRenderer>> _renderers;
};
