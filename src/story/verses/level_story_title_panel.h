#pragma once

#include "engine/scene/behaviour.h"

namespace engine {
class RigGraphic;
class Text;
}  // namespace engine

struct StoryBean;

/// A story's name over its book and chapter, with a flourish for a passed level if it is given a rig.
class LevelStoryTitlePanel : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> titleTmp, fromTmp;
  engine::Ref<engine::RigGraphic> levelPassAni;

  /// With `isLevelPass` the flourish starts after `delay`, and holds for `duration`.
  void Init(const StoryBean& storyBean, bool isLevelPass, float delay, float duration);
  engine::Routine ShowAni(float delay);
  engine::Routine HideAni();
  void OnComplete(std::string_view animation);
  void HideLevelPassAni();

  void Describe(engine::Fields& fields) override;

 private:
  float _duration = 0;
};
