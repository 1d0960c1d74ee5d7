#pragma once

#include "engine/scene/behaviour.h"

/// The story scene's back button, which the back key presses too.
class StoryDetailReturnBtn : public engine::Behaviour {
 public:
  /// Leads home after a passed section, and otherwise back to the level.
  void OnReturn();

 private:
  void Awake() override;
  void Update() override;

  /// A key that closes a dialog must not also leave the scene, whichever of them sees it first.
  bool _wasCovered = true;
};
