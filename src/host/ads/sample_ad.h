#pragma once

#include "engine/scene/behaviour.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace host {

/// The root of a sample ad. A tap on its picture counts as a click and leads nowhere.
class SampleAd : public engine::Behaviour {
 public:
  engine::Callback<> onClick;

  void Describe(engine::Fields& fields) override;

 private:
  void OnClick() { onClick(); }
};

/// A strip along an edge of the screen.
class BannerAd : public SampleAd {
 public:
  engine::Ref<engine::Object> strip;

  void Place(bool atTop, float offset);
  void Describe(engine::Fields& fields) override;
};

/// An ad that takes the screen, the touches and the back key from the game. It can be closed once its
/// `seconds` have run. One with a skip button is a video: it can be left at any time, and completes by
/// running to its end.
class FullScreenAd : public SampleAd {
 public:
  float seconds = 0;
  engine::Ref<engine::Image> progress;
  engine::Ref<engine::Text> secondsLeft;
  /// Shown until the time has run, and from then on.
  engine::Ref<engine::Object> playing, finished;
  engine::Ref<engine::Object> skipButton;

  engine::Callback<> onCompleted, onClosed;

  void Describe(engine::Fields& fields) override;

 private:
  void Awake() override;
  void Update() override;
  void Play();
  void Close();

  float _played = 0;
  bool _isClosed = false;
};

}  // namespace host
