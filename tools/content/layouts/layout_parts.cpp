/*
 * Expands a layout by replacing each element that has a `use` attribute with a copy of that part's
 * body, filled in with the user's arguments and merged with what else the user wrote. Add has to
 * take in the parts and colours before Expand needs them. Expand runs Include over the whole tree,
 * then Finish, which settles what can wait until all parts are merged: colour names, leftover
 * slots and text keys.
 */
#include "content/layouts/layout_parts.h"

#include <algorithm>

namespace content {
namespace {

// Include goes one deeper for a child element as well as for a part's body, so plain nesting uses
// up this limit too.
constexpr int kDeepestInclude = 32;

/// Fills in a part's body. An attribute that comes out empty is dropped, which makes its parameter optional.
void Substitute(Element& element, const Parameters& parameters) {
  // The parent's pass has already asked Keep about this element, so its conditions are no longer
  // needed.
  element.attributes.erase("if");
  element.attributes.erase("unless");
  for (auto& [name, value] : element.attributes) value = parameters.Substitute(value, element);
  std::erase_if(element.attributes, [](const auto& attribute) { return attribute.second.empty(); });
  std::erase_if(element.children, [&](const Element& child) { return !parameters.Keep(child); });
  for (Element& child : element.children) Substitute(child, parameters);
}

bool HasSlot(const Element& element) {
  return element.name == "Slot" || std::ranges::any_of(element.children, HasSlot);
}

/// Puts `objects` before the first <Slot> at or below `element`. The slot stays, for a part built on this
/// one, unless the objects bring their own.
bool FillSlot(Element& element, const std::vector<Element>& objects) {
  // A slot among the direct children wins over deeper ones, and any_of stops at the first success,
  // so the objects land in one place only.
  auto slot = std::ranges::find(element.children, "Slot", &Element::name);
  if (slot == element.children.end()) {
    return std::ranges::any_of(element.children, [&](Element& child) { return FillSlot(child, objects); });
  }
  // Inserting before a slot that stays keeps the order of writing: filling it with A and later
  // with B gives A, B, Slot.
  if (std::ranges::any_of(objects, HasSlot)) slot = element.children.erase(slot);
  element.children.insert(slot, objects.begin(), objects.end());
  return true;
}

void Override(Element& base, const Element& user) {
  for (const auto& [name, value] : user.attributes) base.attributes[name] = value;
  // Later errors then point at the place that uses the part, not at the part.
  base.where = user.where;
}

void RemoveSlots(Element& element) {
  std::erase_if(element.children, [](const Element& child) { return child.name == "Slot"; });
  for (Element& child : element.children) RemoveSlots(child);
}

/// What the user of a part writes wins: its attributes, its components' attributes, and then its objects.
void Merge(Element& body, const Element& user) {
  Override(body, user);
  std::vector<Element> objects;
  for (const Element& child : user.children) {
    const auto same = std::ranges::find(body.children, child.name, &Element::name);
    if (child.name == "Object" || child.name == "Slot") {
      objects.push_back(child);
    } else if (same != body.children.end()) {
      Override(*same, child);
    } else {
      body.children.push_back(child);
    }
  }
  // Without a slot the objects go at the end of the body's own children.
  if (!FillSlot(body, objects)) body.children.insert(body.children.end(), objects.begin(), objects.end());
}

}  // namespace

void LayoutParts::Add(const Element& file) {
  for (const Element& element : file.children) {
    if (element.name == "Colors") {
      // An attribute `gold` is looked up as `$gold`. A later definition replaces an earlier one,
      // whereas a second part of the same name fails.
      for (const auto& [name, value] : element.attributes) _colors["$" + name] = value;
    } else if (element.name != "Part" || element.children.size() != 1) {
      element.Fail("expected <Colors>, or a <Part> that holds one element");
    } else if (!_parts.emplace(element.Require("name"), element).second) {
      element.Fail("there is another part of this name");
    }
  }
}

Element LayoutParts::Expand(Element element) const {
  element = Include(std::move(element), 0);
  Finish(element);
  return element;
}

// Each element's own slots are settled before it goes into another's, so objects never land in a stranger's.
Element LayoutParts::Include(Element user, int depth) const {
  if (depth > kDeepestInclude) user.Fail("parts use each other in a circle");
  for (Element& child : user.children) {
    // Both are read before Include, which uses up the `use` and may bring in slots of the part's
    // own.
    const bool usesPart = child.Has("use");
    const bool passesSlotOn = HasSlot(child);
    child = Include(std::move(child), depth + 1);
    // A slot left over from the child's part would otherwise catch objects meant for the enclosing
    // part. It stays if the user wrote a slot inside the child, to hand it on.
    if (usesPart && !passesSlotOn) RemoveSlots(child);
  }
  if (!user.Has("use")) return user;

  const auto found = _parts.find(user.Get("use"));
  if (found == _parts.end()) user.Fail("there is no part '" + user.Get("use") + "'");
  const Element& part = found->second;
  const std::string& kind = part.children[0].name;
  // A part that holds <Fields> fits any element, and its body takes on the user's element name
  // below.
  if (kind != user.name && kind != "Fields") user.Fail("that part is a <" + kind + ">");

  Element arguments{.name = user.name, .where = user.where};
  for (const auto& [name, fallback] : part.attributes) {
    // The part's attributes name its parameters. With width="100" on the part, a user's width="80"
    // moves to the arguments, while an x that the part does not name stays behind for Merge to put
    // on the body.
    if (name != "name" && user.Has(name)) arguments.attributes.insert(user.attributes.extract(name));
  }
  user.attributes.erase("use");

  Element body = part.children[0];
  Substitute(body, Parameters(part, arguments));
  // The body may use a part itself, so that is resolved before the user's changes go on top.
  body = Include(std::move(body), depth + 1);
  Merge(body, user);
  body.name = user.name;
  return body;
}

void LayoutParts::Finish(Element& element) const {
  for (auto& [name, value] : element.attributes) {
    // The whole value must be the colour's name; one inside a longer value is left alone.
    if (const auto color = _colors.find(value); color != _colors.end()) value = color->second;
  }
  std::erase_if(element.children, [](const Element& child) { return child.name == "Slot"; });
  // Counts by index because the insertion may move the elements. `child` is not touched after it,
  // and the next round steps over the new element.
  for (std::size_t i = 0; i < element.children.size(); ++i) {
    Element& child = element.children[i];
    if (child.name != "Text" || !child.Has("key")) continue;
    Element localized{.name = "LocalizationText", .where = child.where};
    localized.attributes.insert(child.attributes.extract("key"));
    element.children.insert(element.children.begin() + i + 1, std::move(localized));
  }
  for (Element& child : element.children) Finish(child);
}

}  // namespace content
