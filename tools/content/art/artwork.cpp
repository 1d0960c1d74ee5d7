/*
 * Turns artwork written with parts, placings and repeats into plain SVG elements. The constructor
 * collects the artwork's own parts, expands the whole tree and then moves everything with an id
 * into a table. Markup and SelfContained later give a group back with just the definitions that
 * its children need, directly or through other definitions. Names are looked up in the artwork
 * first and in the kit second.
 */
#include "content/art/artwork.h"

#include <fmt/core.h>

#include <utility>

#include "content/art/parameters.h"
#include "content/base/strings.h"

namespace content {
namespace {

// Placings nested deeper than this are taken for a part that contains itself.
constexpr int kMaxPartDepth = 24;
constexpr std::string_view kUnboundSuffix = "--unbound";
constexpr float kFarAway = 10000;

using Names = std::set<std::string_view>;
// These say where a placing goes or which part it takes, so they are not copied to its group.
const Names kPlacement = {"part", "at", "scale", "flip", "rotate", "transform"};
// A placing may set these even if the part declares no such parameter; they then go on the group.
const Names kGroupAttributes = {"opacity", "filter", "clip-path", "mask", "style",   "id",
                                "bone",    "pivot",  "hidden",    "skin", "section", "enter",
                                "until",   "loop",   "amount",    "speed"};
// These are taken out of the drawn tree even where they stand outside a `defs`.
const Names kDefinitionKinds = {"linearGradient", "radialGradient", "filter", "clipPath",
                                "mask",           "pattern",        "symbol", "marker"};

const Element* Find(const ElementMap& own, const ElementMap& shared, std::string_view name) {
  // The artwork's own elements come first, so they hide those of the kit with the same name.
  for (const ElementMap* elements : {&own, &shared}) {
    if (const auto found = elements->find(name); found != elements->end()) return &found->second;
  }
  return nullptr;
}

/// The id that an attribute refers to, or "".
std::string ReferencedId(const std::string& name, const std::string& value) {
  if (name.ends_with("href") && value.starts_with('#')) return value.substr(1);
  constexpr std::string_view kOpening = "url(#";
  const size_t at = value.find(kOpening);
  if (at == value.npos) return {};
  // For "url(#glow)" this is 5, and the closing bracket at 9 gives "glow". Without a bracket the
  // rest of the value is taken.
  const size_t start = at + kOpening.size();
  return value.substr(start, value.find(')', start) - start);
}

// Leaves out the element's own id, so one set on a placing stays as written.
void CollectIds(const Element& element, std::set<std::string>& ids) {
  for (const Element& child : element.children) {
    if (child.Has("id")) ids.insert(child.Get("id"));
    CollectIds(child, ids);
  }
}

void AddSuffix(Element& element, const std::set<std::string>& ids, const std::string& suffix) {
  for (Element& child : element.children) {
    for (auto& [name, value] : child.attributes) {
      const std::string id = name == "id" ? value : ReferencedId(name, value);
      // Ids from outside the part are left alone. With the suffix "-3", "url(#glow)" becomes
      // "url(#glow-3)": the insertion goes right behind the id, not at the end of the value.
      if (ids.contains(id))
        value.insert(name == "id" ? id.size() : value.find("#" + id) + 1 + id.size(), suffix);
    }
    AddSuffix(child, ids, suffix);
  }
}

std::string PlacementTransform(const Element& put) {
  const std::vector<float> at = put.Has("at") ? put.Numbers("at", 2) : std::vector<float>{0, 0};
  const std::vector<float> scale =
      put.Has("scale") ? put.Numbers("scale", Split(put.Get("scale"), ", ").size() > 1 ? 2 : 1)
                       : std::vector{1.f};
  // SVG applies these from right to left: scale, rotate, move, then the placing's own transform. A
  // flip mirrors x alone, so a scale of 2 becomes -2 and 2.
  return fmt::format("{} translate({} {}) rotate({}) scale({} {})", put.Get("transform"), at[0], at[1],
                     put.Number("rotate", 0), put.Get("flip") == "true" ? -scale.front() : scale.front(),
                     scale.back());
}

// A copy under another id whose region spans -10000 to 10000 in user units, instead of following
// the bounds of the element that uses it.
Element Unbound(Element filter, const std::string& id) {
  filter.Set("id", id).Set("filterUnits", "userSpaceOnUse");
  return filter.Set("x", -kFarAway)
      .Set("y", -kFarAway)
      .Set("width", 2 * kFarAway)
      .Set("height", 2 * kFarAway);
}

Element Repeated(Element repeat) {
  // Taking the children out leaves the list empty for the copies.
  const std::vector<Element> pattern = std::exchange(repeat.children, {});
  // "10,20 30,40,0.5" gives two copies, the second at half size.
  for (const std::string& spot : Split(repeat.Require("at"), " \t\n")) {
    const auto numbers = ParseNumbers(spot);
    if (!numbers || numbers->size() < 2 || numbers->size() > 3)
      repeat.Fail("'" + spot + "' is not x,y[,scale]");
    const std::string transform = fmt::format("translate({} {}) scale({})", (*numbers)[0], (*numbers)[1],
                                              numbers->size() == 3 ? (*numbers)[2] : 1);
    repeat.children.push_back({"g", {{"transform", transform}}, pattern, {}, repeat.where});
  }
  repeat.name = "g";
  repeat.attributes.erase("at");
  return repeat;
}

}  // namespace

Artwork::Artwork(const Element& source, const Kit& kit) : _kit(kit) {
  // Collected before anything is expanded, so a placing may stand ahead of its part.
  for (const Element& child : source.children) {
    if (child.name == "part") _ownParts[child.Require("name")] = child;
  }
  _root = Expand(source, Parameters(), 0);
  SetDefinitionsAside(_root);
}

std::string Artwork::Markup(const Element& group) const {
  // The definitions go first, then the children; the group's own tag and attributes are left out.
  std::string markup = DefinitionsFor(group).ToXml();
  for (const Element& child : group.children) markup += child.ToXml();
  return markup;
}

Element Artwork::SelfContained(const Element& group) const {
  Element copy = group;
  copy.children.push_back(DefinitionsFor(group));
  return copy;
}

void Artwork::UnboundFilter(Element& element) {
  const std::string id = ReferencedId("filter", element.Get("filter"));
  // Changes the reference alone. CollectDefinitions knows the suffix and makes the filter copy
  // when it meets it.
  if (!id.empty()) element.Set("filter", fmt::format("url(#{}{})", id, kUnboundSuffix));
}

Element Artwork::DefinitionsFor(const Element& group) const {
  Element defs{"defs"};
  std::set<std::string> seen;
  for (const Element& child : group.children) CollectDefinitions(child, seen, defs);
  return defs;
}

Element Artwork::Expand(const Element& source, const Parameters& parameters, int depth) {
  if (source.name == "feDropShadow") source.Fail("feDropShadow is not drawn; use blur, offset and merge");
  Element element{.name = source.name, .text = source.text, .where = source.where};
  for (const auto& [name, value] : source.attributes) {
    // Conditions have served their purpose in ExpandChildren and must not reach the SVG.
    if (name != "if" && name != "unless") element.attributes[name] = parameters.Substitute(value, source);
  }
  // The attributes already have their values here, so a part can hand its own parameters on to a
  // part inside it. Only placings add to the depth, not ordinary nesting.
  if (element.name == "put") return Place(element, depth + 1);
  // A repeat's children are expanded once and copied afterwards.
  ExpandChildren(source, parameters, depth, element);
  return element.name == "repeat" ? Repeated(std::move(element)) : element;
}

void Artwork::ExpandChildren(const Element& source, const Parameters& parameters, int depth, Element& into) {
  for (const Element& child : source.children) {
    if (child.name != "part" && parameters.Keep(child))
      into.children.push_back(Expand(child, parameters, depth));
  }
}

Element Artwork::Place(const Element& put, int depth) {
  const std::string& partName = put.Require("part");
  const Element* part = Find(_ownParts, _kit.parts(), partName);
  if (!part) put.Fail("the kit has no part '" + partName + "'");
  if (depth > kMaxPartDepth) put.Fail("part '" + partName + "' contains itself");

  Element group{.name = "g", .attributes = {{"transform", PlacementTransform(put)}}, .where = put.where};
  for (const auto& [name, value] : put.attributes) {
    // The part's parameters come first, so one called "opacity" goes into the part and not onto
    // the group.
    if (part->Has(name) || kPlacement.contains(name)) continue;
    if (!kGroupAttributes.contains(name)) put.Fail("part '" + partName + "' has no parameter '" + name + "'");
    group.attributes[name] = value;
  }
  // The content sees the parameters of this part alone, not those of the part around it.
  ExpandChildren(*part, Parameters(*part, put), depth, group);

  // What a part defines may depend on its parameters, so each placing gets ids of its own.
  std::set<std::string> ids;
  CollectIds(group, ids);
  // Inner placings already have their suffixes, so "glow" placed within another part may end as
  // "glow-1-2".
  if (!ids.empty()) AddSuffix(group, ids, fmt::format("-{}", ++_placings));
  return group;
}

void Artwork::SetDefinitionsAside(Element& element) {
  for (Element& child : element.children) {
    // Goes down first, so the copy stored below holds no nested ids or definitions; those have
    // entries of their own.
    SetDefinitionsAside(child);
    if (!child.Has("id")) continue;
    // Shapes with an id are stored too, as a reference may name them. The drawn one loses its id,
    // which then appears among the definitions alone.
    _definitions[child.Get("id")] = child;
    child.attributes.erase("id");
  }
  std::erase_if(element.children, [](const Element& child) {
    return child.name == "defs" || kDefinitionKinds.contains(child.name);
  });
}

void Artwork::CollectDefinitions(const Element& user, std::set<std::string>& seen, Element& defs) const {
  for (const auto& [name, value] : user.attributes) {
    const std::string id = ReferencedId(name, value);
    // Skipping ids already seen avoids duplicates and also ends the recursion when definitions
    // refer to each other in a circle.
    if (id.empty() || !seen.insert(id).second) continue;
    // "glow--unbound" is looked up as "glow"; an id without the suffix stays whole. Both forms may
    // be asked for, and each gets its own definition.
    const std::string plainId = id.substr(0, id.find(kUnboundSuffix));
    const Element* definition = Find(_definitions, _kit.definitions(), plainId);
    if (!definition) user.Fail("nothing has the id '" + plainId + "'");
    defs.children.push_back(id == plainId ? *definition : Unbound(*definition, id));
    CollectDefinitions(*definition, seen, defs);
  }
  for (const Element& child : user.children) CollectDefinitions(child, seen, defs);
}

}  // namespace content
