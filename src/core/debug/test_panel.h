#pragma once

#include "framework/mono_singleton.h"

namespace engine {
class TextInput;
}

/// Opens the debug dialog. Without the debug setting it switches itself off.
class DebugButton : public engine::Behaviour {
 private:
  void Awake() override;
};

/// The testers' panel, over every scene: it fires task events and shows the banner. Without the debug setting
/// it switches itself off.
class Test : public BaseFramework::MonoSingleton<Test> {
 public:
  engine::Ref<engine::TextInput> inputField;
  /// The controls, which the panel's handle folds away.
  engine::Ref<engine::Object> tray;

  /// Sends an event of every type and sub-type, with the typed count.
  void SendAllEvent();
  void OnInputValueChange();
  void RefreshQuest();
  void ShowBanner();
  void HideBanner();

  void Describe(engine::Fields& fields) override;

 private:
  void Awake() override;
  void ToggleTray() { tray->SetActive(!tray->activeSelf()); }

  int _sendValue = 1;
};
