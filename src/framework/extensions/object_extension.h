#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/scene/object.h"
#include "framework/extensions/value_extension.h"

// Helpers for scene objects and components that do nothing with a missing or destroyed receiver, and return
// their receiver so that calls chain. A component is given as a pointer or a `Ref`.

namespace BaseFramework {

namespace ObjectExtension {

using ObjectRef = engine::Ref<engine::Object>;
using objectExtension::As;

ObjectRef Name(ObjectRef self, std::string name);
/// After `defaultDelay` game seconds, whatever becomes of the object meanwhile.
ObjectRef Destroy(ObjectRef self, float defaultDelay = 0);
ObjectRef DontDestroyOnLoad(ObjectRef self);
/// Returns the copy.
ObjectRef Instantiate(ObjectRef self);

}  // namespace ObjectExtension

namespace GameObjectExtension {

using ObjectExtension::ObjectRef;

ObjectRef Active(ObjectRef self);
ObjectRef Inactive(ObjectRef self);
ObjectRef Layer(ObjectRef self, int layer);
/// The layers with names are "Default" and "UI". Throws `std::invalid_argument` for any other.
ObjectRef Layer(ObjectRef self, std::string_view layerName);

/// Adds the component when it is missing. Throws for a missing object.
template <class T>
T& GetComponentNotNull(ObjectRef self) {
  if (!self) throw std::invalid_argument("Null object can not get component!");
  return self->GetOrAddComponent<T>();
}

}  // namespace GameObjectExtension

namespace ComponentExtension {

auto Active(auto self) {
  if (self) self->object().SetActive(true);
  return self;
}

auto Inactive(auto self) {
  if (self) self->object().SetActive(false);
  return self;
}

auto Layer(auto self, auto numberOrName) {
  if (self) GameObjectExtension::Layer(self->object(), numberOrName);
  return self;
}

auto DestroyGameObj(auto self, float defaultDelay = 0) {
  if (self) ObjectExtension::Destroy(self->object(), defaultDelay);
  return self;
}

/// Removes the `T` on the same object.
template <class T>
auto RemoveComponent(auto self) {
  if (T* found = self ? self->object().template GetComponent<T>() : nullptr) found->Remove();
  return self;
}

/// Gives an object a canvas that sorts by itself, as the tutorials do to lift a view above their mask.
void ChangeCanvasSorting(engine::Ref<engine::Object> self, std::string_view name, int order = 0,
                         bool isNeedRaycast = false);
/// Puts it back in its parent's order, by switching that canvas's sorting off or by removing the canvas.
void ChangeCanvasUnsorting(engine::Ref<engine::Object> self, bool destroyCanvas = false);

/// The same for a component's object.
void ChangeCanvasSorting(engine::Ref<engine::Component> self, std::string_view name, int order = 0,
                         bool isNeedRaycast = false);
void ChangeCanvasUnsorting(engine::Ref<engine::Component> self, bool destroyCanvas = false);

}  // namespace ComponentExtension

namespace BehaviourExtension {

auto Enable(auto self) {
  if (self) self->set_enabled(true);
  return self;
}

auto Disable(auto self) {
  if (self) self->set_enabled(false);
  return self;
}

/// Switches the `T` on the same object.
template <class T>
auto EnableBehaviour(auto self, bool isEnable) {
  if (T* found = self ? self->object().template GetComponent<T>() : nullptr) found->set_enabled(isEnable);
  return self;
}

}  // namespace BehaviourExtension
}  // namespace BaseFramework
