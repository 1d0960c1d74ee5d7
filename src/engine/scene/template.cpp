/*
 * Builds a template's object tree from XML. Parse checks that the document loads and has an Object
 * at its root, then a TemplateReader goes through it: ReadObject makes the objects and components
 * and notes what the later passes need, Bind fills the fields, and then natural sizes are taken
 * and the components validated. Binding waits for the whole tree because a field may name an
 * object that comes later in the document. Errors raised inside At come out as a TemplateError
 * that names the element.
 */
#include "engine/scene/template.h"

#include <fmt/format.h>

#include <deque>
#include <pugixml.hpp>

#include "engine/scene/component_registry.h"
#include "engine/scene/placement_reader.h"
#include "engine/scene/tree_builder.h"
#include "engine/ui/graphic.h"

namespace engine {

/// Reads one template in passes: the tree, then the fields (which may refer anywhere in it), then the checks.
class TemplateReader : Binder {
 public:
  TemplateReader(Template& result, const AssetScope& scope, const Template::NameCheck& exists)
      : _result(result), _scope(scope), _exists(exists) {}

  void Read(pugi::xml_node root) {
    _result._root = TreeBuilder::NewRoot(root.attribute("name").as_string(_result.name().c_str()));
    ReadObject(root, *_result._root);
    for (const auto& [node, component] : _components) Bind(node, *component);
    // Follows the binding, so that a graphic has its fields before it is asked for its size.
    for (Object* object : _unsized) TakeNaturalSize(*object);
    for (const auto& [node, component] : _components) At(node, "", [&] { component->Validate(); });
  }

 private:
  static constexpr std::string_view kOrigin = "origin";

  template <class Step>
  void At(pugi::xml_node node, std::string_view detail, const Step& step) const {
    try {
      step();
    } catch (const TemplateError&) {
      // Passed on unchanged, so it keeps the place it already names.
      throw;
    } catch (const std::exception& error) {
      throw TemplateError(node.attribute(kOrigin.data()).as_string(_result.name().c_str()),
                          fmt::format("<{}{}>: {}", node.name(), detail, error.what()));
    }
  }

  static std::string Quoted(pugi::xml_attribute attribute) {
    return fmt::format(" {}=\"{}\"", attribute.name(), attribute.value());
  }

  void ReadObject(pugi::xml_node node, Object& object) {
    PlacementReader placement;
    for (const pugi::xml_attribute attribute : node.attributes()) {
      const std::string_view name = attribute.name(), value = attribute.value();
      At(node, Quoted(attribute), [&] {
        if (name == "active") {
          object.SetActive(FieldCodec<bool>::Parse(value, *this));
        } else if (name != "name" && name != kOrigin) {
          placement.Read(name, value);
        }
      });
    }
    object.set_placement(placement.Result());
    // The size has to wait: the components that could supply one have not been read yet.
    if (!placement.sized()) _unsized.push_back(&object);

    for (const pugi::xml_node child : node.children()) {
      if (std::string_view(child.name()) == "Object") {
        ReadObject(child, TreeBuilder::AddChild(object, child.attribute("name").as_string("Object")));
      } else {
        At(child, "", [&] { AddComponent(child, object); });
      }
    }
  }

  void AddComponent(pugi::xml_node node, Object& object) {
    const ComponentFactory factory = ComponentRegistry::Find(node.name());
    if (!factory) throw std::runtime_error("no such component is registered");
    if (node.first_child()) throw std::runtime_error("a component has no children");
    // The node is a handle into the XML document, which Parse keeps alive until Read returns.
    _components.emplace_back(node, &TreeBuilder::AddComponent(object, factory));
  }

  void Bind(pugi::xml_node node, Component& component) {
    // FindObject starts from here: "." is this object, and #name is searched for outward from it.
    _binding = &component.object();
    const Fields fields(component);
    for (const pugi::xml_attribute attribute : node.attributes()) {
      if (attribute.name() == kOrigin) continue;
      At(node, Quoted(attribute), [&] {
        const auto names = fields.Parse(attribute.name(), attribute.value(), *this).names;
        // Sound names and text keys are checked only when a check was given and the value is not
        // empty.
        if (names != Fields::Names::Nothing && _exists && *attribute.value() &&
            !_exists(names, attribute.value())) {
          throw std::runtime_error(names == Fields::Names::Sound ? "no such sound" : "no such text key");
        }
      });
    }
    for (const auto& field : fields.all()) {
      if (!field.required || node.attribute(std::string(field.name).c_str())) continue;
      At(node, "", [&] { throw std::runtime_error(fmt::format("the field {} is not bound", field.name)); });
    }
  }

  static void TakeNaturalSize(Object& object) {
    // An object without a size has no stretched axis either, so sizeDelta is its whole size.
    // Without a Graphic it stays zero.
    if (const auto* graphic = object.GetComponent<Graphic>()) object.set_sizeDelta(graphic->NaturalSize());
  }

  Object& FindObject(std::string_view reference) const override {
    if (reference == ".") return *_binding;
    if (reference.starts_with('@')) {
      // Kept in _referenced, so that the other template is still held after this call returns a
      // reference into it.
      return _result._referenced.emplace_back(Found(_scope.FindTemplate(reference.substr(1)), "template"))
          ->root();
    }
    if (!reference.starts_with('#')) throw std::runtime_error("expected #name, @Template or .");

    const std::size_t slash = reference.find('/');
    // "#Panel/Title" has its slash at 6, so "Panel" is searched for and "Title" is followed from
    // there. The scope widens one parent at a time, and the first match decides: if the path fails
    // below it, no wider scope is tried.
    for (Object* scope = _binding; scope; scope = scope->parent()) {
      if (Object* found = Shallowest(*scope, reference.substr(1, slash - 1))) {
        return *Found(slash == std::string_view::npos ? found : found->Find(reference.substr(slash + 1)),
                      "path");
      }
    }
    throw std::runtime_error(fmt::format("there is no object {}", reference));
  }

  static Object* Shallowest(Object& scope, std::string_view name) {
    // Breadth first, so a child of that name wins over a grandchild, and the scope itself over
    // both.
    for (std::deque<Object*> open{&scope}; !open.empty(); open.pop_front()) {
      if (open.front()->name() == name) return open.front();
      for (const auto& child : open.front()->children()) open.push_back(child.get());
    }
    return nullptr;
  }

  AssetPtr<Sprite> FindSprite(std::string_view name) const override {
    return Found(_scope.FindSprite(name), fmt::format("sprite: {}", name));
  }

  AssetPtr<RigData> FindRig(std::string_view name) const override {
    return Found(_scope.FindRig(name), "rig");
  }

  template <class Pointer>
  static Pointer Found(Pointer pointer, std::string_view what) {
    // Turns a failed lookup into an error, so a null pointer is never returned for binding.
    if (!pointer) throw std::runtime_error(fmt::format("no such {}", what));
    return pointer;
  }

  Template& _result;
  const AssetScope& _scope;
  const Template::NameCheck& _exists;
  std::vector<std::pair<pugi::xml_node, Component*>> _components;
  std::vector<Object*> _unsized;
  Object* _binding = nullptr;
};

AssetPtr<Template> Template::Parse(std::string name, std::string_view xml, const AssetScope& scope,
                                   const NameCheck& exists) {
  pugi::xml_document document;
  if (const auto parsed = document.load_buffer(xml.data(), xml.size()); !parsed) {
    throw TemplateError(name, parsed.description());
  }
  const pugi::xml_node root = document.child("Object");
  if (!root) throw TemplateError(name, "the root element must be <Object>");

  // The name is moved only here, because the errors above still need it.
  auto result = std::make_shared<Template>(std::move(name));
  TemplateReader(*result, scope, exists).Read(root);
  return result;
}

}  // namespace engine
