/*
 * Builds and copies detached object trees, then moves them into the world. Copying takes two
 * passes: CopyInto makes the objects and their components and records each pair, then Copy fills
 * the fields from that record. Launch and LaunchChildren both go through Insert, which attaches a
 * tree and runs OnAttached, and refresh activity only afterwards.
 */
#include "engine/scene/tree_builder.h"

#include "engine/base/console.h"
#include "engine/scene/fields.h"

namespace engine {

struct TreeBuilder::Copied {
  Counterparts counterparts;
  std::vector<std::pair<Component*, Component*>> components;
};

std::unique_ptr<Object> TreeBuilder::NewRoot(std::string name) {
  return std::unique_ptr<Object>(new Object(std::move(name)));
}

Object& TreeBuilder::AddChild(Object& parent, std::string name) {
  return Object::Attach(NewRoot(std::move(name)), &parent);
}

Component& TreeBuilder::AddComponent(Object& object, ComponentFactory factory) {
  return object.AttachComponent(factory);
}

std::unique_ptr<Object> TreeBuilder::Copy(const Object& original) {
  auto copy = NewRoot(original.name());
  Copied copied;
  CopyInto(original, *copy, copied);
  // Fields wait until the whole tree is mirrored. By now counterparts holds a twin for each object
  // and component copied, including those that come later in the tree than a field that refers to
  // them.
  for (const auto& [from, to] : copied.components) Fields(*to).CopyFrom(Fields(*from), copied.counterparts);
  return copy;
}

void TreeBuilder::CopyInto(const Object& original, Object& copy, Copied& copied) {
  copy.set_placement(original.placement());
  copy._activeSelf = original._activeSelf;
  copy._layer = original._layer;
  copied.counterparts[&original] = &copy;
  for (const auto& component : original.components()) {
    // A component already removed gets no twin, and so no entry in counterparts either.
    if (component->removed()) continue;
    Component& twin = AddComponent(copy, component->_factory);
    copied.counterparts[component.get()] = &twin;
    copied.components.emplace_back(component.get(), &twin);
  }
  for (const auto& child : original.children()) CopyInto(*child, AddChild(copy, child->name()), copied);
}

Object& TreeBuilder::Launch(std::unique_ptr<Object> tree, Object* parent) {
  Object& object = Insert(std::move(tree), parent);
  object.RefreshActive();
  return object;
}

void TreeBuilder::LaunchChildren(std::unique_ptr<Object> holder) {
  std::vector<Object*> roots;
  for (auto& child : holder->_children) roots.push_back(&Insert(std::move(child), nullptr));
  std::vector<Ref<Component>> affected;
  for (Object* root : roots) root->MarkActive(affected);
  for (const auto& component : affected) component->Refresh();
}

Object& TreeBuilder::Insert(std::unique_ptr<Object> tree, Object* parent) {
  Object& object = Object::Attach(std::move(tree), parent);
  // The list is complete before the first callback, so a component added by OnAttached neither
  // disturbs the walk nor gets a call from this loop.
  std::vector<Component*> all;
  object.ForEachInTree([&](const Object& each) {
    for (const auto& component : each.components()) all.push_back(component.get());
  });
  for (Component* component : all) Guarded([&] { component->OnAttached(); });
  return object;
}

}  // namespace engine
