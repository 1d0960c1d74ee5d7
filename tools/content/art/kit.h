#pragma once

#include <map>
#include <string>

#include "content/base/xml.h"

namespace content {

/// Elements by name or id.
using ElementMap = std::map<std::string, Element, std::less<>>;

/// The reusable parts, gradients and filters that all art is composed from.
class Kit {
 public:
  Kit() = default;
  /// Reads every <kit> file in `folder`.
  explicit Kit(const std::filesystem::path& folder);

  const ElementMap& parts() const { return _parts; }
  const ElementMap& definitions() const { return _definitions; }

 private:
  ElementMap _parts;
  ElementMap _definitions;
};

}  // namespace content
