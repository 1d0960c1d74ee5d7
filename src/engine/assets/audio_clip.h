#pragma once

#include <string>
#include <utility>

#include "engine/assets/asset.h"

namespace engine {

/// A sound or a piece of music, kept as the Ogg file it was shipped as.
class AudioClip : public Asset {
 public:
  AudioClip(std::string name, std::string bytes) : Asset(std::move(name)), _bytes(std::move(bytes)) {}

  const std::string& bytes() const { return _bytes; }

 private:
  std::string _bytes;
};

}  // namespace engine
