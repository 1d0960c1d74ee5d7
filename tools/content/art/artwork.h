#pragma once

#include <set>
#include <string>
#include <vector>

#include "content/art/kit.h"

namespace content {

class Parameters;

/// An art file with the kit worked in: every <put> and <repeat> has become plain SVG, and gradients,
/// filters and clips have been set aside so that any piece of the tree can be drawn on its own.
class Artwork {
 public:
  /// The kit must outlive the artwork.
  Artwork(const Element& source, const Kit& kit);

  const Element& root() const { return _root; }

  /// SVG markup for the children of `group`, with just the definitions that they use.
  std::string Markup(const Element& group) const;
  /// The same as an element, which can be placed in another artwork.
  Element SelfContained(const Element& group) const;

  /// Makes the element's filter, if it has one, reach any distance from the shapes it is applied to.
  static void UnboundFilter(Element& element);

 private:
  Element Expand(const Element& source, const Parameters& parameters, int depth);
  void ExpandChildren(const Element& source, const Parameters& parameters, int depth, Element& into);
  Element Place(const Element& put, int depth);
  void SetDefinitionsAside(Element& element);
  Element DefinitionsFor(const Element& group) const;
  void CollectDefinitions(const Element& user, std::set<std::string>& seen, Element& defs) const;

  const Kit& _kit;
  ElementMap _ownParts;
  ElementMap _definitions;
  int _placings = 0;
  Element _root;
};

}  // namespace content
