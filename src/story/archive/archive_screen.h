#pragma once

#include "engine/scene/behaviour.h"

class MoveView;

/// The bar with the back button, at the top of both archive scenes.
class ArchiveTopMenu : public engine::Behaviour {
 public:
  engine::Ref<MoveView> moveView;

  void MoveIn();
  void MoveOut();
  void OnBackBtnClick();

  void Describe(engine::Fields& fields) override;
};

/// Base of the controllers of the archive's grid and of its reader. It brings the top bar and the coin bar in
/// once the scene is uncovered, hears the back key and the back button, and takes the bars out again.
class ArchiveScreen : public engine::Behaviour {
 public:
  engine::Ref<ArchiveTopMenu> topMenu;

  /// Null outside the two scenes.
  static ArchiveScreen* Current() { return _instance.get(); }

  /// The transition has ended.
  virtual void Ready();
  /// Plays the scene out; `onFinish` follows.
  virtual void OnBack(engine::Callback<> onFinish);
  /// Changes the scene at once, and plays this one out under the cover.
  void OnBackButton();

  void Describe(engine::Fields& fields) override { fields("topMenu", topMenu); }

 protected:
  void Awake() override;
  /// Switches touches off. False when the scene is being left already.
  bool BeginLeaving();
  virtual void GoBack(bool byKey) = 0;

 private:
  void Update() override;

  static inline engine::Ref<ArchiveScreen> _instance;

  bool _ready = false;
  bool _isLeaving = false;
};
