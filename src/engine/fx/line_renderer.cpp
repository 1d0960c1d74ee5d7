/*
 * Draws a polyline as quads textured with one soft disc. `Draw` measures the whole line first,
 * because the colour at a point depends on the share of the length behind it, then sends each
 * segment to `DrawSegment`.
 */
#include "engine/fx/line_renderer.h"

#include <algorithm>

#include "engine/render/painter.h"

namespace engine {
namespace {

constexpr int kDiscSide = 32;
// At 14.5 texels the edge fades from full at 13.5 to nothing at 15.5, just inside the texture's
// border.
constexpr float kDiscRadius = kDiscSide / 2 - 1.5f;

/// A soft-edged disc. Its halves cap the line, and its middle column, drawn out, gives it smooth sides.
const Texture& Disc() {
  static const auto disc = [] {
    auto texture = Texture::Stencil("disc", kDiscSide);
    std::array<std::uint8_t, kDiscSide> row;
    for (int y = 0; y < kDiscSide; ++y) {
      for (int x = 0; x < kDiscSide; ++x) {
        row[x] = ToByte(0.5f + (kDiscRadius - glm::length(Vec2(x, y) + 0.5f - kDiscSide / 2.f)) / 2);
      }
      texture->WriteRow(0, y, row);
    }
    return texture;
  }();
  return *disc;
}

/// A cut across the line.
struct Section {
  Vec2 middle;
  float u;
  Color color;
};

void DrawSegment(Painter& painter, const Section& from, const Section& to, float reach, bool first) {
  // The two middles must differ, since a zero vector has no direction to normalize; `Draw` skips
  // such steps.
  const Vec2 along = glm::normalize(to.middle - from.middle) * reach, across(-along.y, along.x);
  const auto join = [&](const Section& a, const Section& b) {
    painter.Draw({&Disc()}, {{a.middle - across, {a.u, 0}, a.color},
                             {b.middle - across, {b.u, 0}, b.color},
                             {b.middle + across, {b.u, 1}, b.color},
                             {a.middle + across, {a.u, 1}, a.color}});
  };
  // Each segment ends in a half disc, which also rounds the joint with the next one, so only the
  // first needs a cap at its start.
  if (first) join({from.middle - along, 0, from.color}, from);
  join(from, to);
  join(to, {to.middle + along, 1, to.color});
}

}  // namespace

void LineRenderer::Draw(Painter& painter, const Color& tint) {
  // The factor 16 / 14.5 makes up for the disc's clear margin: a width of 16 at scale 1 reaches
  // about 8.8 instead of 8.
  const float reach = width / 2 * object().localToWorld().scale().x * (kDiscSide / 2 / kDiscRadius);
  float length = 0;
  for (std::size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);

  float travelled = 0;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const float step = glm::distance(points[i - 1], points[i]);
    // Skipping repeated points also keeps a line of zero length from dividing by `length`.
    if (step == 0) continue;
    DrawSegment(painter, {points[i - 1], 0.5f, ColorAt(travelled / length) * tint},
                {points[i], 0.5f, ColorAt((travelled + step) / length) * tint}, reach, travelled == 0);
    travelled += step;
  }
}

void LineRenderer::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("width", width)("gradient", gradient);
}

Color LineRenderer::ColorAt(float fraction) const {
  if (gradient.empty()) return Color::White();
  const std::size_t last = gradient.size() - 1;
  // With three colours a fraction of 0.75 gives place 1.5, halfway between the second and the
  // third.
  const float place = fraction * last;
  const std::size_t before = std::min(static_cast<std::size_t>(place), last);
  return Lerp(gradient[before], gradient[std::min(before + 1, last)], place - before);
}

}  // namespace engine
