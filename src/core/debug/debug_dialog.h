#pragma once

#include <string>

#include "ui/dialogs/base_dialog.h"

class SliderPlus;

/// A tester's switches, reset buttons and sliders over the player's records. It finds each control by the
/// name of its object below `controls`.
class DebugDialog : public BaseDialog {
 public:
  engine::Ref<engine::Object> controls;

  /// Moves the player to that level, counted from 1.
  static void OnLevelChange(int level);
  static int CoverStringToInt(std::string_view str);

  void Describe(engine::Fields& fields) override;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  template <class Control>
  Control& Find(std::string_view name) const;
  void BindSwitch(std::string_view name, bool on, engine::Callback<bool> onChange);
  void BindSwitch(std::string_view name, bool& flag);
  void BindButton(std::string_view name, engine::Callback<> action);
  void InitSwitches();
  void InitButtons();
  void InitSliders();
  void setLevelText(const std::string& text);
};
