/*
 * Reads dependency lists, adding up lines that name the same bundle, and walks them depth first.
 */
#include "engine/assets/bundle_manifest.h"

#include <set>
#include <sstream>

namespace engine {

BundleManifest::BundleManifest(std::string name, const std::string& text) : Asset(std::move(name)) {
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string bundle;
    words >> bundle;
    for (std::string dependency; words >> dependency;) _dependencies[bundle].push_back(dependency);
  }
}

std::vector<std::string> BundleManifest::GetAllDependencies(const std::string& bundle) const {
  std::vector<std::string> all;
  // Starting with the bundle itself keeps it out of its own list and ends the walk on a cycle.
  std::set<std::string> seen{bundle};
  const auto visit = [&](const auto& self, const std::string& user) -> void {
    const auto direct = _dependencies.find(user);
    if (direct == _dependencies.end()) return;
    for (const std::string& dependency : direct->second) {
      if (!seen.insert(dependency).second) continue;
      self(self, dependency);
      // Added after its own dependencies: if a needs b and c, and b needs c, the result is c, b.
      all.push_back(dependency);
    }
  };
  visit(visit, bundle);
  return all;
}

}  // namespace engine
