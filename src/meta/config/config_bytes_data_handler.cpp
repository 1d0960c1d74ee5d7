/*
 * Loads a configuration table from the cached file or, failing that, from the built-in resource,
 * and passes the bytes to the deriving class through OnLoadData. The stored version text decides
 * whether the cached file is tried at all, so file and version have to change together.
 */
#include "meta/config/config_bytes_data_handler.h"

#include "engine/storage/data_folder.h"
#include "engine/storage/prefs.h"
#include "framework/loom.h"
#include "resources/resources_manager.h"

using namespace engine;

void ConfigBytesDataHandler::LoadConfig(Callback<> finish, bool bAsync, bool updateConfig) {
  const std::string resource = "Config/Bytes/" + m_configName;
  const auto loadBuiltIn = [this, finish, resource](AssetPtr<TextAsset> table) {
    if (!table || !OnLoadData(table->text())) Console::Fault("Cannot read the table " + resource);
    finish();
  };

  // A cached copy that OnLoadData rejects leads to a second call with the built-in bytes, so an
  // override must cope with an earlier failed attempt.
  if (LoadCachedCopy()) {
    finish();
  } else {
    // Forgets the version, so that the next start does not try the unusable copy again.
    setCacheVer("");
    if (bAsync) {
      loadBuiltIn(ResourcesManager::instance().Load<TextAsset>(resource));
    } else {
      ResourcesManager::instance().LoadAsync<TextAsset>(resource, {_owner.get(), loadBuiltIn});
    }
  }
  if (updateConfig) updateRemoteConfig();
}

std::string ConfigBytesDataHandler::getCacheVer() const { return Prefs::GetString(m_configName + "Ver"); }

void ConfigBytesDataHandler::setCacheVer(const std::string& ver) const {
  ver.empty() ? Prefs::DeleteKey(m_configName + "Ver") : Prefs::SetString(m_configName + "Ver", ver);
}

std::filesystem::path ConfigBytesDataHandler::getCacheFilePath(bool isTemp) const {
  return DataFolder::File("/config/" + m_configName + (isTemp ? "_temp" : ""));
}

void ConfigBytesDataHandler::onGetRemoteConfig(std::string newVer, std::filesystem::path tempCacheFilePath,
                                               std::filesystem::path targetCacheFilePath, bool isSuccess) {
  if (!isSuccess) return;
  // The table in memory stays as it is; the new file is read by the next LoadConfig.
  BaseFramework::Loom::QueueOnMainThread({_owner.get(), [=, this] {
                                            std::error_code error;
                                            std::filesystem::rename(tempCacheFilePath, targetCacheFilePath,
                                                                    error);
                                            // Recorded only after the rename has succeeded, so a
                                            // failed one does not announce a version that was
                                            // never put in place.
                                            if (!error) setCacheVer(newVer);
                                          }});
}

bool ConfigBytesDataHandler::LoadCachedCopy() {
  if (getCacheVer().empty()) return false;
  const auto bytes = Files::Read(getCacheFilePath(false));
  return bytes && !bytes->empty() && OnLoadData(*bytes);
}
