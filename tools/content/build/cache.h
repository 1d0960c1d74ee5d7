#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace content {

/// Keeps products that are slow to make, under a hash of what they were made from. Any number of builds may
/// share one folder; while one makes a product, the others wait for it.
///
/// A key must hold everything that the product depends on. The compiler's own code is not part of it, so a
/// key starts with a label and a version ("atlas 3") that goes up when that code changes its output.
class Cache {
 public:
  using Key = std::vector<std::string>;

  explicit Cache(std::filesystem::path folder) : _folder(std::move(folder)) {}

  std::string Fetch(const Key& key, const std::function<std::string()>& make) const;
  /// For a product of several parts.
  std::vector<std::string> FetchAll(const Key& key,
                                    const std::function<std::vector<std::string>()>& make) const;

 private:
  std::filesystem::path _folder;
};

}  // namespace content
