/*
 * Builds lists of points by sampling a curve at even steps of `t`. GetSmoothPoints first extends
 * its path with PathControlPointGenerator, because Interp needs a neighbour on both sides of the
 * section it blends. GetBeizerList needs no such step and samples its quadratic directly.
 */
#include "framework/extensions/line_util.h"

#include <algorithm>
#include <stdexcept>

namespace BaseFramework::LineUtil {
namespace {

constexpr float kSamePoint = 0.00001f;

/// `count` points at even steps that end at t = 1, the first of them replaced by `start`.
std::vector<Vec2> Sample(Vec2 start, int count, auto pointAt) {
  // A count of 4 gives `start`, then t = 0.5, 0.75 and 1. A count below 1 still gives `start`.
  std::vector<Vec2> samples(std::max(count, 1), start);
  for (int i = 2; i <= count; ++i)
    samples[i - 1] = pointAt(static_cast<float>(i) / static_cast<float>(count));
  return samples;
}

}  // namespace

std::vector<Vec2> GetSmoothPoints(std::span<const Vec2> points, int smooth) {
  if (points.size() < 3) return {points.begin(), points.end()};
  const std::vector<Vec2> controls = PathControlPointGenerator(points);
  return Sample(points.front(), static_cast<int>(points.size()) * smooth,
                [&](float t) { return Interp(controls, t); });
}

std::vector<Vec2> PathControlPointGenerator(std::span<const Vec2> path) {
  if (path.size() < 2) throw std::invalid_argument("a path needs two points");
  const Vec2 second = path[1], secondLast = path[path.size() - 2];
  const bool closed = glm::distance(path.front(), path.back()) < kSamePoint;
  // An open end is mirrored: a path that begins (0, 0), (1, 2) gets (-1, -2) in front. A closed
  // path repeats its first point at the end, so the neighbour there is the second last.
  std::vector<Vec2> controls = {closed ? secondLast : 2.f * path.front() - second};
  controls.insert(controls.end(), path.begin(), path.end());
  controls.push_back(closed ? second : 2.f * path.back() - secondLast);
  return controls;
}

Vec2 Interp(std::span<const Vec2> pts, float t) {
  const int sections = static_cast<int>(pts.size()) - 3;
  if (sections < 1) throw std::invalid_argument("a spline needs four control points");
  const float along = t * static_cast<float>(sections);
  // At t = 1 `along` equals `sections`, and the clamp keeps `pts[k + 3]` in range. With five
  // points that gives k = 1 and u = 1, which lands on `pts[3]`.
  const int k = std::clamp(static_cast<int>(along), 0, sections - 1);
  const float u = along - static_cast<float>(k);
  const Vec2 a = pts[k], b = pts[k + 1], c = pts[k + 2], d = pts[k + 3];
  return 0.5f * ((-a + 3.f * b - 3.f * c + d) * u * u * u + (2.f * a - 5.f * b + 4.f * c - d) * u * u +
                 (c - a) * u + 2.f * b);
}

Vec2 CalculateCubicBezierPoint(float t, Vec2 p0, Vec2 p1, Vec2 p2) {
  return (1 - t) * (1 - t) * p0 + 2 * (1 - t) * t * p1 + t * t * p2;
}

std::vector<Vec2> GetBeizerList(Vec2 startPoint, Vec2 controlPoint, Vec2 endPoint, int segmentNum) {
  return Sample(startPoint, segmentNum,
                [&](float t) { return CalculateCubicBezierPoint(t, startPoint, controlPoint, endPoint); });
}

}  // namespace BaseFramework::LineUtil
