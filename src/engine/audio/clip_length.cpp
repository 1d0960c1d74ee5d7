#include "engine/audio/clip_length.h"

#include <cstdint>
#include <string_view>

namespace engine {
namespace {

using namespace std::string_view_literals;

constexpr auto kIdentification = "\x01vorbis"sv;
constexpr std::size_t kRateOffset = 12;
constexpr auto kPageStart = "OggS\0"sv;
/// Where a page counts the frames that have been decoded by its end.
constexpr std::size_t kFramesOffset = 6;

/// The little-endian number at `offset` from `mark`; 0 if the bytes hold no such place.
template <class Number>
Number NumberAt(std::string_view bytes, std::size_t mark, std::size_t offset) {
  if (mark == std::string_view::npos || mark + offset + sizeof(Number) > bytes.size()) return 0;
  Number value = 0;
  for (std::size_t i = sizeof(Number); i-- > 0;) {
    value = value << 8 | static_cast<unsigned char>(bytes[mark + offset + i]);
  }
  return value;
}

}  // namespace

double ClipLength(const AudioClip& clip) {
  const std::string_view ogg = clip.bytes();
  const auto rate = NumberAt<std::uint32_t>(ogg, ogg.find(kIdentification), kRateOffset);
  const auto frames = NumberAt<std::uint64_t>(ogg, ogg.rfind(kPageStart), kFramesOffset);
  return rate == 0 ? 0 : static_cast<double>(frames) / rate;
}

}  // namespace engine
