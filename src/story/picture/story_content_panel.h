#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"

namespace engine {
class Image;
class RigGraphic;
}  // namespace engine

/// A story's picture, on the root of its pack's template. It is built up section by section: each shows its
/// layer, the child "content_N", and in an animated picture plays a show animation and then a loop.
class StoryContentPanel : public engine::Behaviour {
 public:
  /// The loop of the empty picture, then each section's show animation and loop.
  std::vector<std::string> aniNames;
  bool isReplaying = false;

  /// Sets the picture up with its first `chipCount` sections in place.
  void Init(int storyIndex, int chipCount);
  /// `onComplete` does not wait for the animation.
  void CollectChip(int sectionIndex, bool animation, engine::Callback<> onComplete = {});
  /// `onAtRest` runs after the fade, unless a chip waits to be placed or a replay has begun.
  void FadeShow(float delay, float duration, engine::Callback<> onAtRest = {});
  /// Builds the picture again from nothing; with `useSpeedup`, the faster the longer the story.
  void Replay(bool useSpeedup, engine::Callback<> onComplete);

  bool hasAnimation() const { return static_cast<bool>(_skeletonGraphic); }
  void PausedAnimation() { SetAnimScale(0); }
  void UnPausedAnimation() { SetAnimScale(1); }
  void SetAnimScale(int value);

  /// Whether a screen position is within the picture, enlarged about its centre.
  bool IsPositionIn(engine::Vec2 position, float rectScale) const;
  engine::Image* GetChildImage(std::string_view childName) const;
  /// Appends the images below `parent`, each after those below it.
  static void GetAllChildImage(std::vector<engine::Ref<engine::Image>>& list, const engine::Object& parent);

  void Describe(engine::Fields& fields) override { fields("aniNames", aniNames); }

 private:
  int sectionCount() const { return static_cast<int>(aniNames.size()) / 2; }
  /// `then` replaces whatever was to follow the running animation, and runs once.
  void Play(int nameIndex, bool loop, engine::Callback<> then = {});
  void ReplayFrom(int sectionIndex, engine::Callback<> onComplete);
  void FadeImages(float delay, float duration);

  engine::Ref<engine::RigGraphic> _skeletonGraphic;
  engine::Callback<> _afterAnimation;
  int _storyIndex = 0;
};

namespace QRN2::StoryDetail {

/// On a picture's layer: for as long as the layer shows, so do `showObjs`, in place of `hideObjs`.
class StoryContentImgSwitch : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::Object>> hideObjs, showObjs;

  void Describe(engine::Fields& fields) override {
    fields.Optional("hideObjs", hideObjs).Optional("showObjs", showObjs);
  }

 private:
  void OnEnable() override { Switch(true); }
  void OnDisable() override { Switch(false); }
  void Switch(bool on);
};

}  // namespace QRN2::StoryDetail
