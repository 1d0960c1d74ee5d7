#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/startup/startup_loads.h"
#include "framework/mono_singleton.h"

/// The root of a run. It starts every service in order, loads the content that all screens need and reports
/// how long that took, counts sessions, and pays out waiting rewards whenever a scene has loaded.
class GameManager : public BaseFramework::MonoSingleton<GameManager> {
 public:
  static constexpr char SplashStartLoad[] = "SPLASHSTARTLOAD";
  static constexpr char SplashLoaded[] = "SPLASHLOADED";
  static constexpr char ResourceStartLoad[] = "RESOURCESTARTLOAD";
  static constexpr char ResourceLoaded[] = "RESOURCELOADED";

  /// Records the real time under a mark. False, and the first time stays, if it was there already.
  bool MarkLoadingTimeInfo(std::string_view timeType);
  /// 0 for a mark that was not recorded.
  float GetLoadingTimeInfo(std::string_view timeType) const;

  /// Starts all the loads together and reports the share that has ended, well or badly. Only the first call
  /// does anything.
  void Loading(engine::Callback<float> progressAction,
               const std::vector<StartupLoad>& loads = StartupLoads());

  /// Silences the log unless this is a debug run.
  static void InitDebugConfig();

  /// Counts a session if the last began over half an hour ago.
  static void UpdateSessionCount();
  static void UpdatePlayTime();

  /// Each takes the survey's block from a configuration's text, or forgets it if that has none. The remote
  /// one is given no text when its request failed, and then leaves the block as the local one set it.
  static void OnABTestLocalLoaded(const std::string& config);
  static void OnABTestRemoteLoaded(const std::string& config);

 private:
  void OnSingletonInit() override;
  void OnApplicationPause(bool paused) override;

  void InitLocationText() const;
  void InitReporting();
  void InitRemoteServices() const;

  void OnLoad(const std::string& t, const engine::Callback<float>& progressAction);
  void monitorResourceLoadEvent(const std::string& t);
  /// False if that load is not running.
  bool monitorResourceLoadEventEnd(const std::string& t);
  void _updatePauseTime(bool pauseStatus);
  void _ReportTimeInfo();

  bool _debug = false;
  bool _online = true;

  /// The marks, and the start of each running load.
  std::map<std::string, float, std::less<>> _loadEvents;
  int _count = 0;
  int _loadedCount = 0;
  bool _isCollectTimeInfo = true;
  std::optional<float> _pauseTime;
  /// Seconds spent paused before the content load began, and after.
  std::array<float, 2> _pauseSumTime{};
};
