#pragma once

#include <functional>
#include <string>

#include "framework/mono_singleton.h"

/// What the background downloader needs to know of one kind of pack. The current one is this month's, or
/// that of the story being played.
struct PackKind {
  std::function<bool()> isDownloading = [] { return false; };
  std::function<bool()> hasCurrent = [] { return true; };
  std::function<void()> downloadCurrent = [] {};
};

/// Starts the bundle sources, fetches the server's manifest until it has one, and then decides what to
/// download in the background. It also holds the switch for all touch input.
class RemoteResDownloadManager : public BaseFramework::MonoSingleton<RemoteResDownloadManager> {
 public:
  /// The seconds between a failed fetch and its retry.
  static constexpr float retryDelay = 10;

  /// Filled in by the application.
  static inline PackKind storyPacks, monthPacks;

  /// Whether a manifest is in use, fetched or saved.
  bool isLoadSuccess() const { return _isLoadSuccess; }
  /// Asks for the manifest, unless it is here or on its way.
  void startDownloadConfig();
  /// On Wi-Fi or when forced: this month's pack if it is missing, else all the rest. Otherwise only the
  /// current story's. Nothing while a story or a month is being downloaded. From any thread.
  void DownloadAssetBackground(bool force, float delay = 0);
  /// Switches all touch input on or off.
  void EventEnable(bool enable);

 private:
  void OnSingletonInit() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  void Init();
  void StartRequest();
  void StartRetry();
  void onRemoteFinish(bool ok);

  bool _debug = false;
  std::string _url;
  bool _isLoading = false;
  bool _isLoadSuccess = false;
  int _retryCount = 0;
  engine::RoutineHandle _retryCoroutine;
};
