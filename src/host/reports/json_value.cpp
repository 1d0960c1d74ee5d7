/*
 * Turns a bridge value into JSON by testing its type, null first, and calls itself for each entry
 * of a map, so nested maps become nested objects.
 */
#include "host/reports/json_value.h"

#include <nlohmann/json.hpp>

#include "host/hash_map.h"

namespace host {

using engine::bridge::Object;

nlohmann::json ToJson(const engine::bridge::Value& value) {
  if (value.isNull()) return nullptr;
  if (value.Is<bool>()) return value.As<bool>();
  if (value.Is<int>()) return value.As<int>();
  if (value.Is<std::int64_t>()) return value.As<std::int64_t>();
  if (value.Is<float>()) return value.As<float>();
  if (value.Is<double>()) return value.As<double>();
  // What is neither a number, a flag nor an object goes in as text.
  if (!value.Is<Object>()) return value.ToString();

  auto entries = nlohmann::json::object();
  for (const auto& [key, each] : ReadHashMap(value.As<Object>())) entries[key] = ToJson(each);
  return entries;
}

}  // namespace host
