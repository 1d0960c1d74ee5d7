/*
 * Keeps one table from simple class name to factory, filled by `Add` and read by `Find`.
 */
#include "engine/scene/component_registry.h"

#include <map>
#include <stdexcept>
#include <string>

#include "engine/base/type_name.h"

namespace engine::ComponentRegistry {
namespace {

std::map<std::string, ComponentFactory, std::less<>> factories;

}  // namespace

void Add(const std::type_info& type, ComponentFactory factory) {
  const auto [entry, added] = factories.emplace(SimpleTypeName(type), factory);
  // Adding the same class twice changes nothing; two classes that differ only in namespace collide
  // here and throw.
  if (!added && entry->second != factory) throw std::logic_error("two components are named " + entry->first);
}

ComponentFactory Find(std::string_view name) {
  const auto found = factories.find(name);
  return found == factories.end() ? nullptr : found->second;
}

}  // namespace engine::ComponentRegistry
