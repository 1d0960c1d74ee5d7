/*
 * Starts a five-second timer when enabled with story index 0 to 2 unlocked; unless a press or
 * disabling stops it, the hand appears.
 */
#include "core/home/play_button_guide.h"

#include "core/records/player_data.h"

namespace {

constexpr int kLastGuidedStory = 2;
constexpr float kPatienceSeconds = 5;

}  // namespace

void PlayButtonGuide::OnEnable() {
  if (PlayerData::storyInfo().unlockStoryIndex() <= kLastGuidedStory)
    _task = Invoke(kPatienceSeconds, {this, &PlayButtonGuide::ShowHand});
}

void PlayButtonGuide::ShowHand() {
  handImage->set_localScale(1);
  handImage->SetActive(true);
}
