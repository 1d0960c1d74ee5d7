/*
 * Copies each change of the line to all renderers found on its object and below it, so that they
 * share the same points and gradient.
 */
#include "level/wheel/line_controller.h"

#include "framework/extensions/line_util.h"

using namespace engine;

void LineController::OnAttached() {
  // The order found here matters, since lineRenderer() hands out the first one.
  for (LineRenderer* renderer : object().GetComponentsInChildren<LineRenderer>())
    _renderers.push_back(renderer);
}

void LineController::DrawSmooth(std::span<const Vec2> points) {
  const std::vector<Vec2> smooth = BaseFramework::LineUtil::GetSmoothPoints(points, kSmoothness);
  // Replaces the whole line, whereas Append adds its point unsmoothed.
  for (const auto& renderer : _renderers) renderer->points = smooth;
}

void LineController::Append(Vec2 point) {
  for (const auto& renderer : _renderers) renderer->points.push_back(point);
}

void LineController::Clear() {
  for (const auto& renderer : _renderers) renderer->points.clear();
}

void LineController::SetGradient(const std::vector<Color>& gradient) {
  for (const auto& renderer : _renderers) renderer->gradient = gradient;
}
