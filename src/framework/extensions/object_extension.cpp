/*
 * Applies a change to an object only while its reference tests true, and mostly hands the same
 * reference back so that calls chain. Simple setters share one guard, `IfLive`, while a delayed
 * destruction goes through the main-thread queue of `Loom`. The canvas functions form a pair: one
 * gives the object its own sorting, the other takes it away, and their component overloads forward
 * to the object.
 */
#include "framework/extensions/object_extension.h"

#include "engine/ui/canvas.h"
#include "framework/loom.h"

namespace BaseFramework {

using ObjectExtension::ObjectRef;

namespace {

constexpr int kDefaultLayer = 0;
constexpr int kInterfaceLayer = 5;

// `change` is a pointer to a member function, called on the object with the remaining arguments,
// which are taken by value and moved on.
ObjectRef IfLive(ObjectRef self, auto change, auto... args) {
  if (self) std::invoke(change, *self, std::move(args)...);
  return self;
}

}  // namespace

ObjectRef ObjectExtension::Name(ObjectRef self, std::string name) {
  return IfLive(self, &engine::Object::set_name, std::move(name));
}

ObjectRef ObjectExtension::Destroy(ObjectRef self, float defaultDelay) {
  if (defaultDelay <= 0) return IfLive(self, &engine::Object::Destroy);
  if (self) Loom::QueueOnMainThread({self.get(), &engine::Object::Destroy}, defaultDelay);
  return self;
}

ObjectRef ObjectExtension::DontDestroyOnLoad(ObjectRef self) {
  return IfLive(self, &engine::Object::DontDestroyOnLoad);
}

// The result refers to the copy, so calls chained after this one change the copy and leave the
// original alone.
ObjectRef ObjectExtension::Instantiate(ObjectRef self) {
  return self ? &engine::Instantiate(*self) : nullptr;
}

ObjectRef GameObjectExtension::Active(ObjectRef self) {
  return IfLive(self, &engine::Object::SetActive, true);
}
ObjectRef GameObjectExtension::Inactive(ObjectRef self) {
  return IfLive(self, &engine::Object::SetActive, false);
}
ObjectRef GameObjectExtension::Layer(ObjectRef self, int layer) {
  return IfLive(self, &engine::Object::set_layer, layer);
}

// The name is looked up before the receiver is tested, so an unknown name throws even for a
// missing object.
ObjectRef GameObjectExtension::Layer(ObjectRef self, std::string_view layerName) {
  return Layer(self,
               EnumExtension::ToEnum<int>(layerName, {{"Default", kDefaultLayer}, {"UI", kInterfaceLayer}}));
}

namespace ComponentExtension {

void ChangeCanvasSorting(ObjectRef self, std::string_view name, int order, bool isNeedRaycast) {
  if (!self) return;
  // Without `isNeedRaycast`, a raycaster that is already there stays.
  if (isNeedRaycast) self->GetOrAddComponent<engine::GraphicRaycaster>();
  auto& canvas = self->GetOrAddComponent<engine::Canvas>();
  canvas.overrideSorting = true;
  canvas.sortingLayer = engine::SortingLayerNamed(name);
  canvas.sortingOrder = order;
}

void ChangeCanvasUnsorting(ObjectRef self, bool destroyCanvas) {
  auto* canvas = self ? self->GetComponent<engine::Canvas>() : nullptr;
  if (!canvas) return;
  canvas->overrideSorting = false;
  if (!destroyCanvas) return;
  // Must come before the canvas is removed, because the object is reached through `canvas`. It
  // removes the raycaster whoever added it.
  RemoveComponent<engine::GraphicRaycaster>(canvas);
  canvas->Remove();
}

void ChangeCanvasSorting(engine::Ref<engine::Component> self, std::string_view name, int order,
                         bool isNeedRaycast) {
  if (self) ChangeCanvasSorting(self->object(), name, order, isNeedRaycast);
}

void ChangeCanvasUnsorting(engine::Ref<engine::Component> self, bool destroyCanvas) {
  if (self) ChangeCanvasUnsorting(self->object(), destroyCanvas);
}

}  // namespace ComponentExtension
}  // namespace BaseFramework
