#pragma once

#include <string>
#include <string_view>

#include "framework/singleton.h"

/// Which versions of the game have run on this save, and the upgrades that older saves need.
class VersionInfo : public BaseFramework::Singleton<VersionInfo> {
 public:
  /// The running version. Setting it stores the key that the oldest saves have.
  std::string appVersion() const;
  void set_appVersion(std::string_view version);

  /// The versions of this launch, of the one before, and before the last upgrade. Empty ones are not stored.
  static std::string getCurrentVersion();
  static std::string GetLastVersion();
  static std::string GetFromVersion();
  static void setCurrentVersion(std::string_view ver);
  static void setLastVersion(std::string_view ver);
  static void setFromVersion(std::string_view ver);

  /// 1, 0 or -1 as `version1` is greater, equal or lesser.
  static int VersionCompare(std::string_view version1, std::string_view version2);

  /// Records this launch and, on the first after a change of version, upgrades the save.
  void UpdateAppVersion();

 private:
  void UpgradeFrom(const std::string& version);
};

namespace LevelModify {

/// Renumbers a save from before 1.7.0, whose list had two more levels at the end of each band.
void Level170Fix();

}  // namespace LevelModify
