#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "content/art/parameters.h"
#include "content/base/xml.h"

namespace content {

/// The pieces, styles and colours that layouts share, and the expansion of a layout into the plain objects
/// and components that the engine reads.
class LayoutParts {
 public:
  /// Takes in the <Part> and <Colors> elements of a <Parts> file.
  void Add(const Element& file);

  /// Resolves every `use`, colour name and text key shorthand at and below `element`.
  Element Expand(Element element) const;

 private:
  Element Include(Element user, int depth) const;
  void Finish(Element& element) const;

  std::map<std::string, Element> _parts;
  std::map<std::string, std::string> _colors;
};

}  // namespace content
