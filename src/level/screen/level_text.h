#pragma once

#include "core/const/text_key.h"
#include "core/levels/level_util.h"
#include "engine/text/text.h"
#include "framework/text/localization.h"

/// Names the current level, in the text on its object, by its story and its number in that story.
class LevelText : public engine::Behaviour {
 private:
  void Awake() override {
    const auto level = LevelUtil::GetCurrentLevelStructInfo();
    const int number = LevelUtil::GetLevelIndexInStory(level.index, level.storyIndex) + 1;
    object().GetComponent<engine::Text>()->SetText(
        BaseFramework::Localize(Const::TextKey::SCR_GAME_LEVEL, level.storyIndex + 1, number));
  }
};
