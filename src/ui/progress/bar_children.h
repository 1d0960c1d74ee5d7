#pragma once

#include <string_view>

#include "engine/scene/object.h"

/// The children by which a progress bar draws itself.
namespace BarChildren {

inline constexpr std::string_view kImage = "ProgressImg";
inline constexpr std::string_view kText = "ProgressText";
inline constexpr std::string_view kEffect = "ProgressEffect";

/// Empty when the bar has no such child.
template <class T>
engine::Ref<T> Find(const engine::Component& bar, std::string_view name) {
  const engine::Object* child = bar.object().Find(name);
  return child ? child->GetComponent<T>() : nullptr;
}

}  // namespace BarChildren
