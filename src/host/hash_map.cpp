/*
 * Plays a Java map with a locked list of pairs, which the bridge methods of one map share. The
 * game's maps are read back through those same methods, not by reaching into the list. Lookups go
 * through the list one by one, which suits small maps.
 */
#include "host/hash_map.h"

#include <algorithm>
#include <mutex>

#include "engine/bridge/definition.h"

namespace host {
namespace {

using namespace engine::bridge;

constexpr std::string_view kClassName = "java.util.HashMap";

class Table {
 public:
  explicit Table(MapEntries entries) : _entries(std::move(entries)) {}

  /// Returns the value replaced.
  Value Put(const std::string& key, Value value) {
    std::scoped_lock lock(_mutex);
    auto entry = Find(key);
    // A new key goes to the end, while a known one keeps its place: putting a, b and a again gives
    // the keys a, b. The first put of a key returns a null value.
    if (entry == _entries.end()) entry = _entries.emplace(entry, key, Value());
    return std::exchange(entry->second, std::move(value));
  }

  Value Get(const std::string& key) {
    std::scoped_lock lock(_mutex);
    const auto entry = Find(key);
    return entry == _entries.end() ? Value() : entry->second;
  }

  Strings Keys() {
    std::scoped_lock lock(_mutex);
    Strings keys;
    for (const auto& [key, value] : _entries) keys.push_back(key);
    return keys;
  }

 private:
  // The caller must hold `_mutex`, and the iterator is good only until the next insertion.
  MapEntries::iterator Find(const std::string& key) {
    return std::ranges::find(_entries, key, &MapEntries::value_type::first);
  }

  std::mutex _mutex;
  MapEntries _entries;
};

// A snapshot: keys put into the map later do not appear in it. The array passed to the second
// "toArray" is ignored, and a new one is returned.
Object KeySet(const Strings& keys) {
  return Definition("java.util.Set")
      .Method("size", [size = static_cast<int>(keys.size())] { return size; })
      .Method("toArray", [keys] { return keys; })
      .Method("toArray", [keys](Strings /*room*/) { return keys; });
}

}  // namespace

Object MakeHashMap(MapEntries entries) {
  // Shared by the four lambdas, so the table lives as long as any of them does.
  const auto table = std::make_shared<Table>(std::move(entries));
  return Definition(kClassName)
      .Method("put", [table](std::string key, Value value) { return table->Put(key, std::move(value)); })
      .Method("get", [table](std::string key) { return table->Get(key); })
      .Method("size", [table] { return static_cast<int>(table->Keys().size()); })
      .Method("keySet", [table] { return KeySet(table->Keys()); });
}

MapEntries ReadHashMap(const Object& map) {
  MapEntries entries;
  if (!map) return entries;
  // Each call locks for itself, so the entries are no single snapshot if another thread is putting
  // meanwhile.
  for (const std::string& key : map.Call<Object>("keySet").Call<Strings>("toArray")) {
    entries.emplace_back(key, map.Call<Value>("get", key));
  }
  return entries;
}

Object HashMapClass() {
  return Definition(kClassName).Constructor([] { return MakeHashMap(); });
}

}  // namespace host
