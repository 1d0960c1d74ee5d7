#pragma once

#include "framework/mono_singleton.h"

/// The testers' state for the run: the frame-rate display, and a reset that must have the last word.
class DebugInfo : public BaseFramework::MonoSingleton<DebugInfo> {
 public:
  bool isShowFPS = false;

  void ClearAllDataAndQuit();

 private:
  void Start() override;
  void Update() override;
  void OnApplicationQuit() override;

  engine::Ref<engine::Object> _display;
  double _lastUpdateShowTime = 0;
  int _frameUpdate = 0;
  bool _isClearing = false;
};
