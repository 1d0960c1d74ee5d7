#pragma once

#include <string>

#include "engine/scene/behaviour.h"

/// Starts the game, and holds the first picture for a least time while the next scene loads.
class Splash : public engine::Behaviour {
 public:
  std::string targetScene = "FirstScene";
  float time = 2;

  void Describe(engine::Fields& fields) override { fields("targetScene", targetScene)("time", time); }

 private:
  void Start() override { StartRoutine(LoadTarget()); }
  engine::Routine LoadTarget();
};

/// The splash of the game's first scene.
class GameSplah : public Splash {};
