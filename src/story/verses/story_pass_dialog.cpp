/*
 * Presents a story's reward and pays it on a click. Init picks the current story and fills in its
 * name. Present then runs one timed sequence: the closed gift flies in, the opening one replaces
 * it, the coins count up and the claim button grows. The click takes the reward from the pending
 * sum, hands it to the coin panel and passes Close along as the callback.
 */
#include "story/verses/story_pass_dialog.h"

#include "core/coins/coin_panel_manager.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "story/story_analytics.h"
#include "story/story_info.h"
#include "story/story_manager.h"
#include "story/story_progress.h"
#include "story/verses/story_gift.h"

using namespace engine;
using namespace Const::Analytics;

namespace {

constexpr float kFlyInSeconds = 0.3f, kSwapSeconds = 0.1f;
constexpr float kCountDelay = 0.3f, kClaimDelay = 1, kClaimGrowSeconds = 0.6f;

}  // namespace

void StoryPassDialog::Init() {
  _storyIndex = StoryInfo::instance().currentStoryIndex;
  _coinCount = Const::Method::GET_STORY_PASS_REWARD(_storyIndex);
  // A story that is not loaded leaves the text as the scene has it.
  if (const StoryBean* story = StoryManager::instance().GetStory(_storyIndex)) {
    storyNameText->SetText("-- " + story->storyName + " --");
  }
  StoryAnalytics::LogStory(SCR_STORY_PASS::NAME, SCR_STORY_PASS::SHOW, _storyIndex);
}

void StoryPassDialog::Init(Vec2 giftStartPos) {
  Init();
  StartRoutine(Present(giftStartPos));
}

Routine StoryPassDialog::Present(Vec2 giftStartPos) {
  Object& closedGift = closedGiftImg->object();
  // The place in the layout is the target of the flight, so it is read before the gift jumps to
  // its start.
  const Vec2 place = closedGift.anchoredPosition();
  closedGift.set_position(giftStartPos);
  tween::AnchorPos(closedGift, place, kFlyInSeconds);
  co_await Seconds(kFlyInSeconds);
  tween::Fade(*closedGiftImg, 0, kSwapSeconds);
  // The closed gift is still fading as the other opens over it. Open takes about 0.66 seconds,
  // which brings the claim button about 2.26 seconds after the start.
  co_await gift->Open();
  effectObj->SetActive(true);
  co_await Seconds(kCountDelay);
  gift->CountUp(_coinCount);
  co_await Seconds(kClaimDelay);
  effectObj->SetActive(false);
  claimBtn->object().SetActive(true);
  // Shrunk to nothing as it is activated, so that it grows in from zero.
  claimBtn->object().set_localScale(0);
  tween::Scale(claimBtn->object(), 1, kClaimGrowSeconds);
}

void StoryPassDialog::OnClaimClick() {
  // Switched off first, so that a second tap cannot claim again while the coins fly.
  claimBtn->set_interactable(false);
  CoinPanelManager::instance().AddCoin(StoryProgress::ClaimReward(_storyIndex),
                                       gift->coinFlyStart->position(), ACT_GEMS_EARN::REWARD_STORY,
                                       {this, &StoryPassDialog::Close});
  StoryAnalytics::LogStory(SCR_STORY_PASS::NAME, COMMON::CLICK_BTN_CLAIM, _storyIndex);
}

void StoryPassDialog::Describe(Fields& fields) {
  BaseDialog::Describe(fields);
  fields("storyNameText", storyNameText)("closedGiftImg", closedGiftImg)("gift", gift);
  fields("effectObj", effectObj)("claimBtn", claimBtn);
  // Publishes the handler by name for the scene to bind, as nothing here adds it to the button.
  fields.Action("OnClaimClick", this, &StoryPassDialog::OnClaimClick);
}
