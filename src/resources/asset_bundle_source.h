#pragma once

#include <string>
#include <vector>

/// A place that bundles come from. It is asked by logical name ("audio/sound") or by full name, which is the
/// bundle's file name inside the source; for a name it does not know, every answer is empty.
class IAssetBundle {
 public:
  virtual ~IAssetBundle() = default;

  /// Full names, in load order.
  virtual std::vector<std::string> GetAllDependencies(const std::string& assetName) const = 0;
  virtual bool Contain(const std::string& assetName) const = 0;
  virtual std::string GetFullName(const std::string& assetName) const = 0;
  virtual std::string GetFullPath(const std::string& assetName) const = 0;
  virtual bool CanDownload(const std::string& assetName) const = 0;
};
