#pragma once

#include <functional>

#include "core/const/prefs_key.h"
#include "core/records/stored.h"
#include "framework/singleton.h"

/// The stopwatch of the level under way. It stands while a dialog is open, and survives a restart.
class LevelPassTimeInfo : public BaseFramework::Singleton<LevelPassTimeInfo> {
 public:
  enum class State { None, Timing, Paused, Stop };

  /// Whether there is a level screen and it takes input. Filled in by the application.
  static inline std::function<bool()> isLevelEnabled = [] { return false; };

  /// Seconds of play up to the last pause.
  Stored<float> time{Const::PrefsKey::LEVEL_PASS_TIME};

  /// Play has begun on the level screen. This and the next two are false when refused.
  bool TimingInGameStart();
  bool TimingStart();
  bool TimingPause();
  void TimingLeaveGameScene();
  /// The level's whole seconds, or -1 if the stopwatch was not in use. It starts from 0 again.
  int TimingStop();

 private:
  void OnSingletonInit() override;
  bool IsPlaying() const { return _inGame && isLevelEnabled(); }
  float Elapsed() const;

  State _state = State::None;
  double _startTime = 0;
  bool _inGame = false;
};
