/*
 * Keeps the version history of a save in the preferences and moves the level index when the level
 * list changed between versions. `UpdateAppVersion` compares the stored version with the running
 * one, lets `UpgradeFrom` do the migrations, and then records this launch. The two migrations
 * change the same `unlockIndex`, so their order matters.
 */
#include "core/records/version_info.h"

#include <algorithm>

#include "core/records/player_data.h"
#include "engine/application.h"
#include "engine/storage/prefs.h"
#include "framework/log.h"
#include "framework/text/version_util.h"

using namespace BaseFramework;
using namespace engine;

namespace {

constexpr char kCurrentKey[] = "app_current_version";
constexpr char kLastKey[] = "app_last_version";
constexpr char kFromKey[] = "app_from_version";

constexpr int kBands = 27;
constexpr int kRemovedPerBand = 2;
/// Version 1.9.2 put this many new levels before the third.
constexpr int kInsertedLevels = 2;

// Keeps the earlier entry when the new one is empty, as the previous version is on a first launch.
void StoreUnlessEmpty(std::string_view key, std::string_view version) {
  if (!version.empty()) Prefs::SetString(key, version);
}

/// The first old index past a band.
int BandEnd(int band) {
  // Bands 0 to 6 end at 16, 22 and so on up to 52, six apart; later ones are eight apart, so band
  // 7 ends at 60.
  constexpr int kLastShortBand = 6;
  return 16 + 6 * band + 2 * std::max(0, band - kLastShortBand);
}

}  // namespace

std::string VersionInfo::appVersion() const { return std::string(Application::version()); }
void VersionInfo::set_appVersion(std::string_view version) {
  Prefs::SetString(Const::PrefsKey::APP_VERSION, version);
}

std::string VersionInfo::getCurrentVersion() { return Prefs::GetString(kCurrentKey); }
std::string VersionInfo::GetLastVersion() { return Prefs::GetString(kLastKey); }
std::string VersionInfo::GetFromVersion() { return Prefs::GetString(kFromKey); }
void VersionInfo::setCurrentVersion(std::string_view ver) { StoreUnlessEmpty(kCurrentKey, ver); }
void VersionInfo::setLastVersion(std::string_view ver) { StoreUnlessEmpty(kLastKey, ver); }
void VersionInfo::setFromVersion(std::string_view ver) { StoreUnlessEmpty(kFromKey, ver); }

int VersionInfo::VersionCompare(std::string_view version1, std::string_view version2) {
  return VersionUtil::VerCompare(version1, version2);
}

void VersionInfo::UpdateAppVersion() {
  std::string previous = getCurrentVersion();
  // Saves without the newer key may still have the one that `set_appVersion` writes. If both are
  // empty, the upgrade runs with an empty version.
  if (previous.empty()) previous = Prefs::GetString(Const::PrefsKey::APP_VERSION);
  if (previous != appVersion()) UpgradeFrom(previous);
  // Uses the version read at the top, as the next line replaces the stored one.
  setLastVersion(previous);
  setCurrentVersion(appVersion());
  Log::E(this, "[version]来自升级版本: {0}\n上次启动版本: {1}\n当前版本: {2}", GetFromVersion(),
         GetLastVersion(), getCurrentVersion());
}

void VersionInfo::UpgradeFrom(const std::string& version) {
  Log::I(this, "On Application version update");
  // Goes first because its bands are counted in the oldest numbering; the shift for 1.9.2 would
  // put an index in the wrong place.
  if (VersionCompare(version, "1.7.0") < 0) LevelModify::Level170Fix();
  Stored<int>& unlockIndex = PlayerData::levelInfo().unlockIndex;
  // Indexes 0 and 1 lie before the inserted levels and stay, while 2 becomes 4. An empty version
  // has no old numbering to correct.
  if (!version.empty() && VersionCompare(version, "1.9.2") < 0 && unlockIndex() >= 2)
    unlockIndex += kInsertedLevels;
  set_appVersion(appVersion());
  setFromVersion(version);
}

void LevelModify::Level170Fix() {
  LevelInfo& levels = PlayerData::levelInfo();
  const int before = levels.unlockIndex();
  int band = 0;
  while (band < kBands && before >= BandEnd(band)) ++band;

  // An index on a removed level falls back to the last one kept in its band. Old index 20 lies in
  // band 1, which ends at 22, so it becomes 19 and then, less two for the band before, 17. Past
  // the last band only the subtraction applies.
  const int kept = band < kBands ? std::min(before, BandEnd(band) - kRemovedPerBand - 1) : before;
  // Called while `unlockIndex` still has its old number, and only if the player stood on a removed
  // level.
  if (kept != before) levels.SaveLevelBoxProgress();
  levels.unlockIndex = kept - kRemovedPerBand * band;
  Prefs::Save();
  Log::I("VersionInfo", "Update 1.7.0 level, before level:{0}, after level:{1}", before,
         levels.unlockIndex());
}
