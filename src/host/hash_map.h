#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/bridge/object.h"

namespace host {

using MapEntries = std::vector<std::pair<std::string, engine::bridge::Value>>;

/// A "java.util.HashMap" with texts for keys, kept in the order they were put. It has "put", "get", "size"
/// and "keySet", whose set has "size" and "toArray".
engine::bridge::Object MakeHashMap(MapEntries entries = {});
/// The entries of such a map; none for a null one.
MapEntries ReadHashMap(const engine::bridge::Object& map);

/// The class itself, with its constructor.
engine::bridge::Object HashMapClass();

}  // namespace host
