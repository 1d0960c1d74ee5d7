#pragma once

#include <string_view>
#include <typeinfo>

#include "engine/scene/component.h"

/// The component classes that templates can name, each by its class name without namespaces.
namespace engine::ComponentRegistry {

void Add(const std::type_info& type, ComponentFactory factory);

template <class... Components>
void Add() {
  (Add(typeid(Components), &MakeComponent<Components>), ...);
}

/// Null for an unknown name.
ComponentFactory Find(std::string_view name);

}  // namespace engine::ComponentRegistry
