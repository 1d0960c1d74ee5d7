#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/fields.h"
#include "engine/scene/object.h"

namespace engine {

/// A template that does not read. `origin` is the "file:line" of the element when it carries one, otherwise
/// the template's name.
struct TemplateError : std::runtime_error {
  TemplateError(std::string where, std::string what)
      : std::runtime_error(where + ": " + what), origin(std::move(where)), problem(std::move(what)) {}

  std::string origin;
  std::string problem;
};

/// A tree of objects that never wakes, there to be copied: a scene, a dialog, a list item. References into it
/// last as long as the asset is held. Made and released on the main thread.
class Template : public Asset {
 public:
  /// Says whether a text key or a sound of that name exists.
  using NameCheck = std::function<bool(Fields::Names kind, const std::string& name)>;

  /// Builds the tree from XML whose includes are expanded, and binds every field. Throws `TemplateError`.
  static AssetPtr<Template> Parse(std::string name, std::string_view xml, const AssetScope& scope,
                                  const NameCheck& exists = {});

  using Asset::Asset;

  Object& root() const { return *_root; }
  Object& Instantiate(Object* parent = nullptr) const { return engine::Instantiate(*_root, parent); }

  /// Makes a copy and returns its root's component `T`; throws when the root has none.
  template <class T>
  T& Instantiate(Object* parent = nullptr) const {
    const T* original = _root->GetComponent<T>();
    if (!original) ThrowMissingComponent(*_root, typeid(T));
    return engine::Instantiate(*original, parent);
  }

 private:
  friend class TemplateReader;

  std::unique_ptr<Object> _root;
  std::vector<AssetPtr<Template>> _referenced;
};

}  // namespace engine
