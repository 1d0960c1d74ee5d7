#pragma once

#include <pugixml.hpp>
#include <string>

#include "engine/assets/archive.h"
#include "engine/base/math.h"

/// Reading the XML that the content compiler writes for atlases and rigs.
namespace engine::CompiledXml {

inline pugi::xml_node Parse(pugi::xml_document& document, const std::string& xml, const char* root) {
  const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
  if (!parsed) throw AssetError(parsed.description());
  if (!document.child(root)) throw AssetError(std::string("no <") + root + ">");
  return document.child(root);
}

inline Vec2 ReadVec2(pugi::xml_node node, const char* x = "x", const char* y = "y") {
  return {node.attribute(x).as_float(), node.attribute(y).as_float()};
}

}  // namespace engine::CompiledXml
