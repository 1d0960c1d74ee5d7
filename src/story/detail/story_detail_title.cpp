/*
 * Plays the title page of a story and then calls back. Show reports the start of the story, fills
 * in the texts, and runs one sequence that fades the page in and out while its content grows.
 * SetAlpha drives the stripes and the texts together.
 */
#include "story/detail/story_detail_title.h"

#include "core/const/text_key.h"
#include "core/records/funnel_info.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "framework/text/localization.h"
#include "story/story_analytics.h"
#include "story/story_info.h"
#include "story/story_manager.h"

using namespace engine;
using namespace BaseFramework;
using Const::Analytics::ACT_STORY_PLAY;

namespace {

// The callback comes about 3.15 seconds after Show: 0.3 of delay and 2.85 for the two fades.
constexpr float kDelay = 0.3f, kFadeInSeconds = 1.995f, kFadeOutSeconds = 0.855f;
constexpr float kStartScale = 0.8f;

void ReportStoryStart() {
  FunnelInfo& funnel = FunnelInfo::instance();
  const int story = StoryInfo::instance().unlockStoryIndex();
  // Reports each story once and never goes backwards: with 3 recorded, stories up to 3 return here
  // and story 4 goes on.
  if (funnel.startStory() >= story) return;
  funnel.startStory = story;
  funnel.startFragment = -1;
  funnel.startLevel = -1;
  StoryAnalytics::LogStory(ACT_STORY_PLAY::NAME, ACT_STORY_PLAY::START_STORY, story);
}

}  // namespace

void StoryDetailTitle::Show(Callback<> onCompleted) {
  ReportStoryStart();
  FillTexts();
  object().SetActive(true);
  content->set_localScale(kStartScale);
  // The tweens start only after the delay, so the page has to be made invisible now or it would
  // show at full strength until then.
  SetAlpha(0);

  const auto fade = [this](float from, float to, float seconds) {
    return tween::Value(this, from, to, seconds, [this](float alpha) { SetAlpha(alpha); })
        .SetEase(Ease::Linear);
  };
  const auto end = [this, onCompleted] {
    // Switched off before the callback, so that the title is gone when the next step begins.
    object().SetActive(false);
    onCompleted();
  };
  Sequence(this)
      .Append(fade(0, 1, kFadeInSeconds))
      .Append(fade(1, 0, kFadeOutSeconds))
      .Insert(0, tween::Scale(*content, 1, kFadeInSeconds + kFadeOutSeconds).SetEase(Ease::Linear))
      .SetDelay(kDelay)
      .OnComplete({this, end});
}

void StoryDetailTitle::FillTexts() {
  const int index = StoryInfo::instance().currentStoryIndex;
  // Indices count from zero and titles from one, so story 0 is shown as number 1.
  storyIndexText->SetText(Format("{0} {1}", Localize(Const::TextKey::SCR_STORY_TITLE), index + 1));
  if (const StoryBean* story = StoryManager::instance().GetStory(index)) {
    storyNameText->SetText("--- " + story->storyName + " ---");
    storySourceText->SetText(story->verseSource);
  }
}

void StoryDetailTitle::SetAlpha(float alpha) {
  for (const auto& stripe : {stripeImg_l, stripeImg_r}) stripe->set_alpha(alpha);
  for (const auto& text : {storyIndexText, storyNameText, storySourceText}) text->set_alpha(alpha);
}

// SetAlpha gives every part the same value, so one stripe can answer for all.
float StoryDetailTitle::GetAlpha() const { return stripeImg_l->alpha(); }

void StoryDetailTitle::Describe(Fields& fields) {
  fields("content", content)("stripeImg_l", stripeImg_l)("stripeImg_r", stripeImg_r);
  fields("storyIndexText", storyIndexText)("storyNameText", storyNameText)("storySourceText",
                                                                           storySourceText);
}
