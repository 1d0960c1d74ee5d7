#pragma once

#include "engine/scene/behaviour.h"

namespace engine {
class Image;
class ImageEffect;
}  // namespace engine
class ProgressFillBar;

/// The loading view: a bar, and a shine that keeps crossing it.
class LoadingContent : public engine::Behaviour {
 public:
  engine::Ref<engine::ImageEffect> titleShiny;
  engine::Ref<ProgressFillBar> progressBar;

  void UpdateProgress(float v, engine::Callback<bool> OnLoadFinish);
  void Describe(engine::Fields& fields) override;

 private:
  void Awake() override;
};

/// Keeps a glow at the tip of the loading bar until it is full.
class LoadingProgressEffect : public engine::Behaviour {
 public:
  engine::Ref<engine::Object> startPosition, endPosition, effectObj;
  engine::Ref<engine::Image> image;

  void Describe(engine::Fields& fields) override;

 private:
  void Update() override;
};

/// The gleam that crosses the title now and then.
class HomeTitle : public engine::Behaviour {
 public:
  engine::Ref<engine::ImageEffect> uiShiny;

  void Describe(engine::Fields& fields) override;

 private:
  void Awake() override;
};

/// Swings its object to `offset` from its place and back, for ever: a cloud, the hovering angel.
class Drift : public engine::Behaviour {
 public:
  engine::Vec2 offset{0};
  float seconds = 1;

  void Describe(engine::Fields& fields) override { fields("offset", offset)("seconds", seconds); }

 private:
  void Awake() override;
};
