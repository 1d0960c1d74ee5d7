#pragma once

#include <memory>

#include "engine/base/ref.h"

namespace engine {

class Component;
class Fields;
class Object;

using ComponentFactory = std::unique_ptr<Component> (*)();

template <class T>
std::unique_ptr<Component> MakeComponent() {
  return std::make_unique<T>();
}

/// A piece of an object's look or conduct. The constructor only sets defaults: the object and the template's
/// fields are there from `Awake` on.
class Component : public Referable {
 public:
  Object& object() const { return *_object; }

  bool enabled() const { return _enabled; }
  void set_enabled(bool enabled);
  /// True between `OnEnable` and `OnDisable`.
  bool isActiveAndEnabled() const { return _running; }

  /// Takes this component off its object: it stops at once and is destroyed at the end of the frame.
  void Remove();
  bool removed() const { return _removed; }

  /// Declares what templates may set and call, and what a copy takes over. Overrides call the base's first.
  virtual void Describe(Fields& fields);
  /// Throws when a template's fields, all bound by now, do not fit together. This fails the content build.
  virtual void Validate() const {}

 protected:
  /// The component is on its object with its fields set, active or not. No `Awake` of the tree has run yet.
  virtual void OnAttached() {}
  /// Once, when the object is first active. Parents wake before their children.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  /// Once, if the component ever woke. All that is destroyed with it still exists.
  virtual void OnDestroy() {}

  /// Tells `Behaviour` that the component is about to be enabled.
  virtual void JoinFrame() {}

 private:
  friend class Object;
  friend class RoutineRunner;
  friend class TreeBuilder;
  friend class World;

  void Refresh();
  void Finish();

  Object* _object = nullptr;
  ComponentFactory _factory = nullptr;
  bool _enabled = true;
  bool _awake = false;
  bool _running = false;
  bool _removed = false;
  bool _finished = false;
};

}  // namespace engine
