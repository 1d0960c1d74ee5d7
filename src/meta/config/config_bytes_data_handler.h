#pragma once

#include <filesystem>
#include <string>

#include "engine/base/callback.h"

/// Finds the bytes of a configuration table for the manager that derives from it: a cached copy in the data
/// folder if there is a sound one, otherwise the copy built into the game.
class ConfigBytesDataHandler {
 public:
  void SetConfigBytesName(std::string configName) { m_configName = std::move(configName); }
  /// With `bAsync` the table is read before this returns; without, the built-in copy arrives in a later
  /// frame. `finish` runs either way, even when there is no table.
  void LoadConfig(engine::Callback<> finish, bool bAsync, bool updateConfig);

  /// Empty when there is no cached copy.
  std::string getCacheVer() const;
  void setCacheVer(const std::string& ver) const;
  std::filesystem::path getCacheFilePath(bool isTemp) const;

  /// No server offers newer tables, so there is nothing to ask for.
  void updateRemoteConfig() const {}
  /// Puts a downloaded copy in place, on the main thread.
  void onGetRemoteConfig(std::string newVer, std::filesystem::path tempCacheFilePath,
                         std::filesystem::path targetCacheFilePath, bool isSuccess);

 protected:
  explicit ConfigBytesDataHandler(engine::Referable* owner) : _owner(owner) {}
  ~ConfigBytesDataHandler() = default;

  /// False when the bytes are not a table.
  virtual bool OnLoadData(const std::string& data) = 0;

 private:
  bool LoadCachedCopy();

  engine::Ref<engine::Referable> _owner;
  std::string m_configName;
};
