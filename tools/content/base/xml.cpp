/*
 * Turns XML text into a tree of plain Element values and back. ParseXml lets pugixml parse the
 * text, then FromNode copies the nodes, so the tree outlives the document. LineIndex turns byte
 * offsets into lines, which lets both parse errors and later complaints about an attribute point
 * at their place. The typed readers build on Require and Numbers, which end in Fail when a value
 * is missing or malformed.
 */
#include "content/base/xml.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <pugixml.hpp>
#include <sstream>

#include "content/base/files.h"
#include "content/base/strings.h"

namespace content {
namespace {

/// Turns byte offsets in a file into locations.
class LineIndex {
 public:
  LineIndex(Location file, std::string_view text) : _file(std::move(file)) {
    // The breaks are found in rising order, which the binary search in At relies on.
    for (size_t at = text.find('\n'); at != text.npos; at = text.find('\n', at + 1)) _breaks.push_back(at);
  }

  Location At(size_t offset) const {
    return _file.AtLine(static_cast<int>(std::ranges::lower_bound(_breaks, offset) - _breaks.begin()) + 1);
  }

 private:
  Location _file;
  std::vector<size_t> _breaks;
};

Element FromNode(pugi::xml_node node, const LineIndex& lines) {
  Element element{.name = node.name(), .text = node.text().get(), .where = lines.At(node.offset_debug())};
  for (pugi::xml_attribute attribute : node.attributes()) {
    // The parser lets a repeated attribute through, and emplace would silently keep the first
    // value, so the repeat is made an error here.
    if (!element.attributes.emplace(attribute.name(), attribute.value()).second) {
      element.Fail(fmt::format("<{}> has '{}' twice", element.name, attribute.name()));
    }
  }
  for (pugi::xml_node child : node.children()) {
    if (child.type() == pugi::node_element) element.children.push_back(FromNode(child, lines));
  }
  return element;
}

void AppendTo(pugi::xml_node parent, const Element& element) {
  pugi::xml_node node = parent.append_child(element.name.c_str());
  for (const auto& [name, value] : element.attributes) node.append_attribute(name.c_str()) = value.c_str();
  // Text is written ahead of the children, so text that stood between or after them does not keep
  // its place.
  if (!element.text.empty()) node.text() = element.text.c_str();
  for (const Element& child : element.children) AppendTo(node, child);
}

}  // namespace

std::string Element::Get(std::string_view attribute, std::string_view fallback) const {
  const auto found = attributes.find(attribute);
  return found == attributes.end() ? std::string(fallback) : found->second;
}

const std::string& Element::Require(std::string_view attribute) const {
  const auto found = attributes.find(attribute);
  if (found == attributes.end()) Fail(fmt::format("<{}> needs '{}'", name, attribute));
  // The reference points into this element's map, so it lasts only while the attribute does.
  return found->second;
}

float Element::Number(std::string_view attribute, float fallback) const {
  // The fallback stands in for a missing attribute only; one that is present but malformed still
  // fails.
  return Has(attribute) ? Number(attribute) : fallback;
}

int Element::Integer(std::string_view attribute) const {
  const float number = Number(attribute);
  // "3" and "3.0" pass, "3.5" fails.
  if (number != std::floor(number)) Fail(fmt::format("'{}' must be a whole number", attribute));
  return static_cast<int>(number);
}

std::vector<float> Element::Numbers(std::string_view attribute, size_t count) const {
  const auto numbers = ParseNumbers(Require(attribute));
  // Too many numbers are as wrong as too few, which is why Number can take the first of one
  // without a check.
  if (!numbers || numbers->size() != count) {
    Fail(
        fmt::format("{}=\"{}\" must be {} number{}", attribute, Get(attribute), count, count > 1 ? "s" : ""));
  }
  return *numbers;
}

Element& Element::Set(const std::string& attribute, std::string value) {
  attributes[attribute] = std::move(value);
  return *this;
}

Element& Element::Set(const std::string& attribute, float value) {
  // Gives the shortest decimal that reads back as the same float, such as "0.1".
  return Set(attribute, fmt::to_string(value));
}

std::string Element::ToXml() const {
  pugi::xml_document document;
  AppendTo(document, *this);
  std::ostringstream out;
  document.save(out, "", pugi::format_raw | pugi::format_no_declaration);
  return std::move(out).str();
}

Element LoadXml(const std::filesystem::path& file, std::string_view rootName) {
  return ParseXml(ReadFile(file), file, rootName);
}

Element ParseXml(std::string_view text, const Location& file, std::string_view rootName) {
  const LineIndex lines(file, text);
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
  if (!parsed) throw ContentError(lines.At(parsed.offset), parsed.description());
  Element root = FromNode(document.document_element(), lines);
  // An empty `rootName` accepts a root of whatever name.
  if (!rootName.empty() && root.name != rootName) {
    root.Fail(fmt::format("expected <{}>, found <{}>", rootName, root.name));
  }
  return root;
}

}  // namespace content
