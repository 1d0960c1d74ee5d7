/*
 * Turns the XML files below the layouts folder into templates in the build's packs. The shared
 * parts are read first, because expanding a layout needs them. Each other file then gets a
 * destination and is expanded, and Linker parses each result once, answering its lookups from the
 * build's art and the other layouts. Last, the expanded XML goes into the built-in pack or its
 * bundle's pack.
 */
#include "content/layouts/compile_layouts.h"

#include <algorithm>
#include <set>

#include "app/components.h"
#include "content/base/files.h"
#include "content/build/build.h"
#include "content/layouts/layout_parts.h"
#include "engine/scene/template.h"

namespace content {
namespace {

namespace fs = std::filesystem;
using engine::AssetPtr;
using engine::Template;

struct Layout {
  std::string bundle;  ///< Empty for a built-in resource.
  std::string name;
  Element root;
};

/// Where a layout goes follows from its path below the layouts folder.
Layout Destination(const fs::path& file, const fs::path& folder) {
  // For bundles/a/b/Foo.xml, kind is "bundles", stem is "Foo" and rest is "a/b/Foo", which gives
  // bundle "a/b" and name "Foo".
  const fs::path path = file.lexically_relative(folder).replace_extension();
  const std::string kind = *path.begin(), stem = path.filename();
  const fs::path rest = path.lexically_relative(kind);
  if (kind == "scenes") return {"", "Scenes/" + stem};
  if (kind == "resources") return {"", rest};
  // A file directly in bundles/ has no parent path here, so it falls through to the error.
  if (kind == "bundles" && rest.has_parent_path()) return {rest.parent_path(), stem};
  // dialogs/ShopDialog.xml goes to bundle "dialog/shop" under the name "ShopDialog": only the
  // bundle is put in lower case.
  if (constexpr std::string_view kSuffix = "Dialog"; kind == "dialogs" && stem.ends_with(kSuffix)) {
    std::string bundle = "dialog/" + stem.substr(0, stem.size() - kSuffix.size());
    std::ranges::transform(bundle, bundle.begin(), [](unsigned char c) { return std::tolower(c); });
    return {bundle, stem};
  }
  throw ContentError(file,
                     "belongs in scenes/, resources/, bundles/BUNDLE/ or, named ...Dialog, in dialogs/");
}

// Link runs this on a copy, so the origins never reach the shipped XML.
void NoteOrigins(Element& element) {
  element.Set("origin", element.where.ToString());
  for (Element& child : element.children) NoteOrigins(child);
}

/// The built-in art, with the built-in templates as they are about to be shipped.
class Linker : public engine::AssetScope {
 public:
  Linker(Build& build, const std::vector<Layout>& layouts) : _build(build), _layouts(layouts) {}

  AssetPtr<Template> Link(const Layout& layout) const {
    // The key is the layout's address, so each is parsed at most once. If Parse throws, the null
    // entry stays and later lookups get null.
    if (const auto linked = _linked.find(&layout); linked != _linked.end()) return linked->second;
    _linked[&layout] = nullptr;  // so a template that refers to itself finds nothing
    Element marked = layout.root;
    NoteOrigins(marked);
    return _linked[&layout] =
               Template::Parse(layout.name, marked.ToXml(), *this, [this](auto kind, auto& name) {
                 return kind == engine::Fields::Names::Sound ? _build.HasSound(name) : _build.HasText(name);
               });
  }

  AssetPtr<engine::Sprite> FindSprite(std::string_view name) const override {
    return _build.art().FindSprite(name);
  }
  AssetPtr<engine::RigData> FindRig(std::string_view name) const override {
    return _build.art().FindRig(name);
  }

  AssetPtr<Template> FindTemplate(std::string_view name) const override {
    // Only built-in layouts can be referred to, by full name, such as "Scenes/Main" for
    // scenes/Main.xml.
    const auto found = std::ranges::find_if(
        _layouts, [&](const Layout& each) { return each.bundle.empty() && each.name == name; });
    return found == _layouts.end() ? nullptr : Link(*found);
  }

 private:
  Build& _build;
  const std::vector<Layout>& _layouts;
  mutable std::map<const Layout*, AssetPtr<Template>> _linked;
};

}  // namespace

void CompileLayouts(Build& build) {
  RegisterAllComponents();
  const fs::path folder = build.root() / "layouts";

  LayoutParts parts;
  for (const fs::path& file : ListFiles(folder / "parts", ".xml")) parts.Add(LoadXml(file, "Parts"));

  std::vector<Layout> layouts;
  for (const fs::path& file : ListFiles(folder, ".xml")) {
    // The listing brings up the parts again, and Destination would refuse them.
    if (*file.lexically_relative(folder).begin() == "parts") continue;
    build.Try([&] {
      Layout layout = Destination(file, folder);
      layout.root = parts.Expand(LoadXml(file, "Object"));
      // A name written in the layout wins over the file's.
      layout.root.attributes.try_emplace("name", file.stem());
      // Comes last, so a layout that failed above is never linked or shipped.
      layouts.push_back(std::move(layout));
    });
  }

  // Made only once the list is complete: it keeps a reference to the vector and the addresses of
  // its elements, which another push_back could move.
  const Linker linker(build, layouts);
  for (const Layout& layout : layouts) build.Try([&] { linker.Link(layout); });
  for (const Layout& layout : layouts) {
    Pack& pack = layout.bundle.empty() ? build.builtIn() : build.Shipped(layout.bundle);
    pack.AddTemplate(layout.name, layout.root.ToXml());
  }
}

}  // namespace content
