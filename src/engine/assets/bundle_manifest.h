#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/asset.h"

namespace engine {

/// Which bundles need which: a line to a bundle file, its name and then its direct dependencies, with blanks
/// between.
class BundleManifest : public Asset {
 public:
  BundleManifest(std::string name, const std::string& text);

  /// Direct and indirect, each once, and each after those it needs itself.
  std::vector<std::string> GetAllDependencies(const std::string& bundle) const;

 private:
  std::map<std::string, std::vector<std::string>> _dependencies;
};

}  // namespace engine
