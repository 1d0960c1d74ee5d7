#pragma once

#include "engine/scene/behaviour.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class DownloadDialog;
class StoryGift;
class VerseSheet;

/// The end of a story: its verses unroll, its gift pays the reward, and the player goes on to the next story,
/// to the download of its pack, or home when every level is passed.
class StoryVerseContent : public engine::Behaviour {
 public:
  engine::Ref<VerseSheet> sheet;
  /// The rod behind which the sheet runs out of view.
  engine::Ref<engine::Object> roller;
  engine::Ref<engine::Button> continueBtn;
  engine::Ref<engine::Text> continueBtnText;
  /// The gift that waits beside the button, and the one that opens in its place.
  engine::Ref<engine::Object> giftIdleAnimation;
  engine::Ref<StoryGift> gift;

  /// `finish` runs when the verses have appeared.
  void StoryPassShowVerse(int storyIndex, engine::Callback<> finish);
  /// Only the verses, of a story that was finished before.
  void ReShowVerse(int storyIndex);
  engine::Routine ShowVerseAnimation(engine::Callback<> finish);

  void StoryPassContinueClick();
  /// `landed` runs when the coins are in the bar.
  engine::Routine GetStoryPassReward(engine::Callback<> landed);
  void CheckDownload();
  void GotoNextStory();

  void Describe(engine::Fields& fields) override;

 private:
  void BeginStoryPass(engine::Callback<> finish);
  void ShowVerses();
  void OnContinue(void (StoryVerseContent::*action)());
  void SetUpDownload(DownloadDialog& dialog);
  void OnDownloadClosed();

  int _storyIndex = 0;
  double _verseShowTime = 0;
};
