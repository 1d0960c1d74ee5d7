#pragma once

#include <optional>
#include <string_view>

namespace engine {

// clang-format off
enum class Ease {
  Linear, Step,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// Maps a share of the time, 0 to 1, to a share of the way. `Step` stays at 0 until the time is up.
float Evaluate(Ease ease, float t);

/// Reads a name as content files write it: "linear", "outBack", "inOutSine".
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace engine
