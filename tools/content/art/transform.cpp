/*
 * Reads a transform attribute as a chain of calls and multiplies them into one Affine. TransformOf
 * cuts the text at closing brackets, WithSeparators prepares the numbers and Operation builds each
 * matrix.
 */
#include "content/art/transform.h"

#include <cmath>

#include "content/base/strings.h"

namespace content {
namespace {

using engine::Affine;
using engine::Vec2;

std::optional<Affine> Operation(const std::string& name, std::vector<float> values) {
  constexpr size_t kMatrixValues = 6;
  if (values.empty()) return std::nullopt;
  // With one value, front and back are the same, so the scale is uniform. This must come before
  // the resize, which would make the last value 0.
  if (name == "scale") return Affine::From({0, 0}, 0, {values.front(), values.back()});
  // Omitted values become 0: translate(5) leaves y alone and rotate(30) turns about the origin.
  values.resize(kMatrixValues);
  if (name == "translate") return Affine{.origin = {values[0], values[1]}};
  if (name == "matrix") return Affine{{values[0], values[1]}, {values[2], values[3]}, {values[4], values[5]}};
  if (name == "skewX") return Affine{.y = {std::tan(glm::radians(values[0])), 1}};
  if (name == "skewY") return Affine{.x = {1, std::tan(glm::radians(values[0]))}};
  if (name != "rotate") return std::nullopt;
  const Vec2 centre(values[1], values[2]);
  // Read from the right: the centre moves to the origin, then the turn is made and the centre goes
  // back.
  return Affine::From(centre, values[0], Vec2(1)) * Affine{.origin = -centre};
}

/// SVG lets a minus sign stand for the separator before it.
std::string WithSeparators(const std::string& numbers) {
  std::string separated;
  for (const char c : numbers) {
    // "10-5" becomes "10 -5", but the exponent in "1e-3" stays in one piece.
    if (c == '-' && !separated.ends_with('e')) separated += ' ';
    separated += c;
  }
  return separated;
}

}  // namespace

Affine TransformOf(const Element& element) {
  Affine transform;
  for (const std::string& call : Split(element.Get("transform"), ")")) {
    const std::vector<std::string> words = Split(call, "(, \t\n");
    if (words.empty()) continue;
    const auto values = ParseNumbers(WithSeparators(call.substr(call.find('(') + 1)));
    const std::optional<Affine> operation = values ? Operation(words[0], *values) : std::nullopt;
    if (!operation) element.Fail("cannot read the transform \"" + element.Get("transform") + "\"");
    // Later calls act on a point first, as in SVG: "translate(10,0) scale(2)" takes x = 3 to 6 and
    // then to 16.
    transform = transform * *operation;
  }
  return transform;
}

}  // namespace content
