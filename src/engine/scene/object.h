#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/rect_transform.h"

namespace engine {

/// A node of the scene tree: a name, a rectangle, components and children. Its parent (or the world, for a
/// root) owns it; everything else holds a `Ref<Object>`.
class Object final : public Referable, public RectTransform {
 public:
  using Children = std::vector<std::unique_ptr<Object>>;

  /// Makes an empty object under `parent`, or at the root of the current scene.
  static Object& Create(std::string name, Object* parent = nullptr);
  /// The first active object of that name in the world.
  static Object* FindActive(std::string_view name);

  ~Object() override;

  const std::string& name() const { return _name; }
  void set_name(std::string name) { _name = std::move(name); }
  /// The names from the root down to this object, joined by "/".
  std::string path() const;
  int layer() const { return _layer; }
  void set_layer(int layer) { _layer = layer; }

  bool activeSelf() const { return _activeSelf; }
  bool activeInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);
  /// How often it has gone from active to inactive: tells whether it did in the meantime.
  std::uint32_t deactivations() const { return _deactivations; }

  Object* parent() const { return _parent; }
  Object& root();
  /// Do not add, remove or reorder children while walking this list.
  const Children& children() const { return _children; }
  int childCount() const { return static_cast<int>(_children.size()); }
  Object& GetChild(int index) const { return *_children.at(index); }
  /// A descendant by its path from here, such as "FitPanel/ContentPanel"; active or not.
  Object* Find(std::string_view path) const;
  /// True for `ancestor` itself too.
  bool IsChildOf(const Object& ancestor) const;

  /// Makes this the last child of `parent`, or a root. It keeps its local values unless asked to stay put.
  void SetParent(Object* parent, bool worldPositionStays = false);
  int siblingIndex() const;
  void set_siblingIndex(int index);
  void SetAsFirstSibling() { set_siblingIndex(0); }
  void SetAsLastSibling();

  /// Destroys the object and all below it at the end of the frame.
  void Destroy();
  /// Lets the root of this object's tree outlive scene loads.
  void DontDestroyOnLoad() { root()._persistent = true; }
  bool persistent() const { return _persistent; }

  const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

  template <class T>
  T& AddComponent() {
    return static_cast<T&>(AddComponent(&MakeComponent<T>));
  }
  Component& AddComponent(ComponentFactory factory);

  template <class T>
  T* GetComponent() const {
    for (const auto& component : _components) {
      if (component->removed()) continue;
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  template <class T>
  T& GetOrAddComponent() {
    T* found = GetComponent<T>();
    return found ? *found : AddComponent<T>();
  }

  /// Looks at this object, then its descendants depth first, active or not.
  template <class T>
  T* GetComponentInChildren() const {
    T* found = GetComponent<T>();
    for (auto child = _children.begin(); !found && child != _children.end(); ++child) {
      found = (*child)->GetComponentInChildren<T>();
    }
    return found;
  }

  template <class T>
  std::vector<T*> GetComponentsInChildren() const {
    std::vector<T*> all;
    ForEachInTree([&](const Object& object) {
      if (T* found = object.GetComponent<T>()) all.push_back(found);
    });
    return all;
  }

  /// Looks at this object, then its ancestors.
  template <class T>
  T* GetComponentInParent() const {
    T* found = GetComponent<T>();
    return found || !_parent ? found : _parent->GetComponentInParent<T>();
  }

  /// Visits this object and its descendants, parents first.
  template <class Visit>
  void ForEachInTree(const Visit& visit) const {
    visit(*this);
    for (const auto& child : _children) child->ForEachInTree(visit);
  }

 private:
  friend class Component;
  friend class TreeBuilder;
  friend class World;

  explicit Object(std::string name) : _name(std::move(name)) {}

  const RectTransform* parentTransform() const override { return _parent; }
  void InvalidateChildren() override;

  Children& siblings() const;
  std::unique_ptr<Object> Detach();
  static Object& Attach(std::unique_ptr<Object> object, Object* parent);
  Component& AttachComponent(ComponentFactory factory);
  void RefreshActive();
  void MarkActive(std::vector<Ref<Component>>& affected);

  std::string _name;
  Object* _parent = nullptr;
  std::vector<std::unique_ptr<Component>> _components;
  Children _children;
  int _layer = 0;
  std::uint32_t _deactivations = 0;
  bool _activeSelf = true;
  bool _activeInHierarchy = false;
  bool _inWorld = false;  ///< False for the root of a template, which never wakes.
  bool _persistent = false;
};

/// Copies an object, of a template or a live one, with all below it. The copy keeps the name and the local
/// placement; its components get the declared fields, with references into the original pointing into the
/// copy.
Object& Instantiate(const Object& original, Object* parent = nullptr);

/// Copies a component's object and returns the copy's component of the same class.
template <std::derived_from<Component> T>
T& Instantiate(const T& original, Object* parent = nullptr) {
  return *Instantiate(original.object(), parent).template GetComponent<T>();
}

}  // namespace engine
