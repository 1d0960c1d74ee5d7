/*
 * Gathers the parts and definitions of a folder's kit files into two maps, which are shared by all
 * the files, so a name or id may occur only once in the whole folder.
 */
#include "content/art/kit.h"

#include "content/base/files.h"

namespace content {
namespace {

// emplace leaves an existing entry alone, so on a duplicate `earlier` is the first element and the
// error can point to both places.
void AddOnce(ElementMap& elements, const Element& element, std::string_view key) {
  const auto [earlier, added] = elements.emplace(element.Require(key), element);
  if (!added) element.Fail("'" + earlier->first + "' is already at " + earlier->second.where.ToString());
}

}  // namespace

Kit::Kit(const std::filesystem::path& folder) {
  for (const auto& file : ListFiles(folder, ".svg")) {
    for (const Element& child : LoadXml(file, "kit").children) {
      if (child.name == "part") {
        AddOnce(_parts, child, "name");
      } else if (child.name == "defs") {
        for (const Element& definition : child.children) AddOnce(_definitions, definition, "id");
      } else {
        child.Fail("a kit holds only <defs> and <part>");
      }
    }
  }
}

}  // namespace content
