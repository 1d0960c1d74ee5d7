#pragma once

#include <memory>
#include <string>

#include "engine/scene/object.h"

namespace engine {

/// Puts object trees together outside the world, where nothing wakes, and then sets them going.
class TreeBuilder {
 public:
  static std::unique_ptr<Object> NewRoot(std::string name);
  static Object& AddChild(Object& parent, std::string name);
  static Component& AddComponent(Object& object, ComponentFactory factory);
  static std::unique_ptr<Object> Copy(const Object& original);

  /// Moves a tree into the world, under `parent` or as a root, and wakes it.
  static Object& Launch(std::unique_ptr<Object> tree, Object* parent);
  /// Makes each child of `holder` a root. All are in the world before the first wakes.
  static void LaunchChildren(std::unique_ptr<Object> holder);

 private:
  struct Copied;
  static void CopyInto(const Object& original, Object& copy, Copied& copied);
  static Object& Insert(std::unique_ptr<Object> tree, Object* parent);
};

}  // namespace engine
