#pragma once

#include "engine/scene/behaviour.h"

namespace engine {
class RigGraphic;
}

/// Plays the opening film.
class FilmheadController : public engine::Behaviour {
 public:
  engine::Ref<engine::RigGraphic> ani1;

  void Play(engine::Callback<> finishAction);

  void Describe(engine::Fields& fields) override;

 private:
  void OnComplete() { _finishAction(); }

  engine::Callback<> _finishAction;
};

/// Fades the text on its object in and out at its times of the film. Without an end it stays.
class FilmCaption : public engine::Behaviour {
 public:
  float from = 0;
  std::optional<float> until;

  void Describe(engine::Fields& fields) override { fields("from", from)("until", until); }

 private:
  void Awake() override;
};
