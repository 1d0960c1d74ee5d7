/*
 * Creates, finds, moves and switches the objects of the scene tree. A move goes through Detach and
 * Attach, which pass the owning pointer from one sibling list to another; siblings() picks the
 * parent's children, or the world's roots when there is no parent. A change of parent or of the
 * active flag ends in RefreshActive, which settles the flags of the whole branch before it calls a
 * component. Attach sets _inWorld on roots only, so whether an object is live is asked of root().
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/scene/tree_builder.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

Object* FindActiveIn(const Object::Children& objects, std::string_view name) {
  for (const auto& object : objects) {
    // An inactive object has no active descendants, so its whole branch is skipped. The search is
    // depth first: a match inside an earlier root wins over a later root.
    if (!object->activeInHierarchy()) continue;
    if (object->name() == name) return object.get();
    if (Object* found = FindActiveIn(object->children(), name)) return found;
  }
  return nullptr;
}

}  // namespace

Object& Object::Create(std::string name, Object* parent) {
  return TreeBuilder::Launch(TreeBuilder::NewRoot(std::move(name)), parent);
}

Object* Object::FindActive(std::string_view name) { return FindActiveIn(World::Get().roots(), name); }

Object::~Object() = default;

std::string Object::path() const { return _parent ? _parent->path() + "/" + _name : _name; }

void Object::SetActive(bool active) {
  if (_activeSelf == active) return;
  _activeSelf = active;
  RefreshActive();
}

Object& Object::root() { return _parent ? _parent->root() : *this; }

Object* Object::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (const auto& child : _children) {
    // For "A/B" the child must be called "A", and "B" is then sought below it. Siblings may share
    // a name: if the first "A" has no "B", the next one is tried.
    if (child->_name != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return child.get();
    if (Object* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

bool Object::IsChildOf(const Object& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsChildOf(ancestor));
}

void Object::SetParent(Object* parent, bool worldPositionStays) {
  if (parent == _parent) return;
  if (parent && parent->IsChildOf(*this)) throw std::logic_error(path() + " cannot go below itself");
  if (!root()._inWorld) throw std::logic_error(path() + " belongs to a template: instantiate it first");

  // Read before the move, since these values are worked out through the old parent.
  const Vec2 oldPosition = position(), oldScale = lossyScale(), oldSize = size();
  const float oldRotation = rotation();
  _persistent = !parent && root()._persistent;
  Attach(Detach(), parent);
  if (worldPositionStays) {
    const Vec2 parentScale = parent ? parent->lossyScale() : Vec2(1);
    // World scale 2 under a parent of scale 4 gives a local scale of 0.5. A zero on either axis
    // cannot be divided by, so the local scale then stays as it was.
    if (parentScale.x != 0 && parentScale.y != 0) set_localScale(oldScale / parentScale);
    set_size(oldSize);
    set_rotation(oldRotation);
    set_position(oldPosition);
  }
  RefreshActive();
}

int Object::siblingIndex() const {
  const Children& all = siblings();
  return static_cast<int>(std::ranges::find(all, this, &std::unique_ptr<Object>::get) - all.begin());
}

void Object::set_siblingIndex(int index) {
  Children& all = siblings();
  auto self = Detach();
  // The object is already out of the list, so of three siblings two remain here, and an index of 2
  // or more puts it last.
  all.insert(all.begin() + std::clamp(index, 0, static_cast<int>(all.size())), std::move(self));
}

void Object::SetAsLastSibling() { set_siblingIndex(std::numeric_limits<int>::max()); }

void Object::Destroy() {
  if (root()._inWorld) World::Get().DestroyLater(*this);
}

Component& Object::AddComponent(ComponentFactory factory) {
  Component& component = AttachComponent(factory);
  component.OnAttached();
  component.Refresh();
  return component;
}

void Object::InvalidateChildren() {
  for (const auto& child : _children) child->Invalidate();
}

Object::Children& Object::siblings() const { return _parent ? _parent->_children : World::Get()._roots; }

std::unique_ptr<Object> Object::Detach() {
  Children& all = siblings();
  const auto place = all.begin() + siblingIndex();
  auto self = std::move(*place);
  all.erase(place);
  return self;
}

Object& Object::Attach(std::unique_ptr<Object> object, Object* parent) {
  object->_parent = parent;
  object->_inWorld = !parent;
  object->Invalidate();
  // Looked up after _parent has changed, so this is the new list and not the old one.
  Children& all = object->siblings();
  return *all.emplace_back(std::move(object));
}

Component& Object::AttachComponent(ComponentFactory factory) {
  Component& component = *_components.emplace_back(factory());
  component._object = this;
  component._factory = factory;
  return component;
}

// The whole tree changes state before any callback runs, so that callbacks may rearrange it freely.
void Object::RefreshActive() {
  std::vector<Ref<Component>> affected;
  MarkActive(affected);
  for (const auto& component : affected) {
    // An earlier callback may have destroyed this component, which empties its Ref.
    if (component) component->Refresh();
  }
}

void Object::MarkActive(std::vector<Ref<Component>>& affected) {
  const bool active = _activeSelf && (_parent ? _parent->_activeInHierarchy : _inWorld);
  // Descendants depend on this object only through this flag, so the walk ends when it stays the
  // same. Switching on a child below an inactive parent calls nothing yet.
  if (active == _activeInHierarchy) return;
  _activeInHierarchy = active;
  if (!active) ++_deactivations;
  for (const auto& component : _components) affected.emplace_back(component.get());
  for (const auto& child : _children) child->MarkActive(affected);
}

Object& Instantiate(const Object& original, Object* parent) {
  return TreeBuilder::Launch(TreeBuilder::Copy(original), parent);
}

}  // namespace engine
