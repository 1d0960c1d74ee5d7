#pragma once

#include <span>
#include <vector>

#include "engine/base/math.h"

/// Smooth curves from a few points: the swipe line, the guide hand's path, the flights of coins and stars.
namespace BaseFramework::LineUtil {

using engine::Vec2;

/// `smooth` samples to each point, along a curve through them all. Fewer than three come back unchanged.
std::vector<Vec2> GetSmoothPoints(std::span<const Vec2> points, int smooth);
/// A path of two or more points with one added at each end, as `Interp` needs. A closed path is continued
/// round its loop.
std::vector<Vec2> PathControlPointGenerator(std::span<const Vec2> path);
/// The Catmull-Rom spline through control points, at `t` from 0 to 1.
Vec2 Interp(std::span<const Vec2> pts, float t);

/// A point of the quadratic curve from `p0` to `p2` that leans toward `p1`.
Vec2 CalculateCubicBezierPoint(float t, Vec2 p0, Vec2 p1, Vec2 p2);
/// `segmentNum` points of that curve, from its start to its end.
std::vector<Vec2> GetBeizerList(Vec2 startPoint, Vec2 controlPoint, Vec2 endPoint, int segmentNum);

}  // namespace BaseFramework::LineUtil
