/*
 * Sets a story's title texts and, for a passed level, plays a flourish in two parts. Init starts a
 * routine that waits out the delay, then shows the rig with an entrance and a loop queued behind
 * it. The rig reports each finished animation by name to OnComplete, which reacts to the loop
 * alone.
 */
#include "story/verses/level_story_title_panel.h"

#include "core/const/asset_bundle.h"
#include "engine/rig/rig_graphic.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "story/story_bean.h"
#include "ui/audio/sound_manager.h"

using namespace engine;

namespace {

constexpr std::string_view kEntrance = "ani_levelpass_title_1", kLoop = "ani_levelpass_title_2";
constexpr float kFadeSeconds = 0.5f;

}  // namespace

void LevelStoryTitlePanel::Init(const StoryBean& storyBean, bool isLevelPass, float delay, float duration) {
  titleTmp->SetText(storyBean.storyName);
  fromTmp->SetText(storyBean.bookChapter);
  // The texts are filled in either way. The rig is an optional field, so a panel without one stops
  // here.
  if (!isLevelPass || !levelPassAni) return;
  _duration = duration;
  levelPassAni->player().onComplete.Add(this, &LevelStoryTitlePanel::OnComplete);
  StartRoutine(ShowAni(delay));
}

Routine LevelStoryTitlePanel::ShowAni(float delay) {
  co_await Seconds(delay);
  SoundManager::instance().Play(Const::AssetBundle::Name::SOUND_LEVELPASS_TITLE);
  levelPassAni->object().SetActive(true);
  levelPassAni->player().SetAnimation(0, kEntrance, false);
  // Queued on the same track as the entrance, so the loop takes over when that ends.
  levelPassAni->player().AddAnimation(0, kLoop, true);
}

Routine LevelStoryTitlePanel::HideAni() { co_await Seconds(_duration); }

void LevelStoryTitlePanel::OnComplete(std::string_view animation) {
  if (animation == kLoop) StartRoutine(HideAni());
}

void LevelStoryTitlePanel::HideLevelPassAni() {
  if (levelPassAni) tween::Fade(*levelPassAni, 0, kFadeSeconds);
}

void LevelStoryTitlePanel::Describe(Fields& fields) {
  fields("titleTmp", titleTmp)("fromTmp", fromTmp).Optional("levelPassAni", levelPassAni);
}
