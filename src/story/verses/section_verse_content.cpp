/*
 * Unrolls the verses of a passed section, then returns the player to the chips. The chip panel
 * plays out first, ShowVerse fills the text, and the continue button appears once the viewport has
 * opened. A click hides the view, plays the panels back in and logs the reading time. Two flags
 * guard the scroll log: one mutes it while the view unrolls, the other allows it once for each
 * section shown.
 */
#include "story/verses/section_verse_content.h"

#include "core/const/asset_bundle.h"
#include "core/const/text_key.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "framework/text/localization.h"
#include "story/chips/story_chip_content.h"
#include "story/detail/story_board_panel.h"
#include "story/detail/story_detail_controller.h"
#include "story/detail/story_menu.h"
#include "story/story_analytics.h"
#include "story/story_manager.h"
#include "ui/audio/sound_manager.h"
#include "ui/messages/move_view.h"

using namespace engine;
using namespace Const::Analytics;

namespace {

constexpr float kUnrollDelay = 0.2f, kUnrollSeconds = 1;
constexpr float kBarFadeSeconds = 1.5f;
constexpr float kNearlyAtEnd = 0.1f;

}  // namespace

void SectionVerseContent::Awake() {
  // The view keeps its width and takes the height the board leaves: a scroll area of 1600 with a
  // board of 1000 gives 600.
  object().set_size(
      {object().size().x, scrollviewTrans->size().y - StoryScene().storyBoardPanel->object().size().y});
  viewportTrans->onValueChanged.Add(this, &SectionVerseContent::OnScrolled);
  continueBtn->onClick.Add(this, &SectionVerseContent::SectionPassContinueClick);
}

void SectionVerseContent::SetSection(int storyIndex, int sectionIndex) {
  _storyIndex = storyIndex;
  _sectionIndex = sectionIndex;
  // Gives the reading time a start even if no verses are shown. When they are, the end of the
  // unrolling sets it again.
  _verseShowTime = Time::time();
}

void SectionVerseContent::SectionPassShowVerse(int storyIndex, int sectionIndex) {
  // Arms the scroll log again, since OnScrolled disarms it after one entry.
  canSendLog = true;
  SetSection(storyIndex, sectionIndex);
  StoryScene().storyMenu->chipPanelView->PlayOut({this, &SectionVerseContent::ShowVerse});
}

void SectionVerseContent::ShowVerse() {
  const StoryBean* story = StoryManager::instance().GetStory(_storyIndex);
  StoryScene().storyChipContent->RefreshItem();
  StoryScene().storyMenu->playPanelView->PlayOut();
  object().SetActive(true);
  // A story that is not loaded shows an empty text instead of failing.
  storyText->SetText(story ? story->GetSectionVerse(_sectionIndex) : "");
  continueBtnText->SetText(BaseFramework::Localize(Const::TextKey::DLG_COMMON_BTN_CONTINUE));
  continueBtn->object().SetActive(false);
  ShowVerseAnimation();
  SoundManager::instance().Play(Const::AssetBundle::Name::SOUND_STORY_VERSE);
}

void SectionVerseContent::ShowVerseAnimation(Callback<> finish) {
  // Moves the bottom edge only. An offset of the parent's full height leaves the viewport closed
  // at the top, and 0 opens it completely.
  const auto raiseBottom = [this](float offset) { viewportTrans->object().SetOffsets({0, offset}, Vec2(0)); };
  const auto unrolled = [this, finish] {
    continueBtn->object().SetActive(true);
    _verseShowTime = Time::time();
    isAutoScolling = false;
    finish();
  };
  const float height = viewportTrans->object().parent()->size().y;
  // Raised before the position changes, so that scroll events from here until the unrolling ends
  // do not count as reading.
  isAutoScolling = true;
  viewportTrans->set_verticalNormalizedPosition(1);
  // Closes the viewport at once. The tween waits for its delay first, and the whole text would be
  // visible until then.
  raiseBottom(height);
  tween::Value(this, height, 0, kUnrollSeconds, raiseBottom)
      .SetDelay(kUnrollDelay)
      .SetEase(Ease::Linear)
      .OnComplete({this, unrolled});
}

void SectionVerseContent::SectionPassContinueClick() {
  object().SetActive(false);
  continueBtn->object().SetActive(false);
  StoryScene().storyMenu->playPanelView->PlayIn();
  GotoNextSection();
}

// Needs SetSection beforehand, because both log entries use the indices and the start time stored
// there.
void SectionVerseContent::GotoNextSection() {
  StoryScene().storyMenu->chipPanelView->PlayIn(
      {StoryScene().storyChipContent.get(), &StoryChipContent::OnContinueClick});
  StoryAnalytics::LogFragment(SCR_FRAGMENT_PASS::NAME, COMMON::CLICK_BTN_CONTINUE, _storyIndex,
                              _sectionIndex);
  StoryAnalytics::LogReading(ACT_FRAGMENT_PASS_READ::NAME,
                             StoryAnalytics::FragmentName(_storyIndex, _sectionIndex), _verseShowTime,
                             StoryScene().quizDialogOpenTime);
}

void SectionVerseContent::OnScrolled(Vec2 position) {
  // The position can leave the range 0 to 1 when the content is pulled past its ends, and the
  // handle must stay on its track.
  const Vec2 place(0.5f, std::clamp(position.y, 0.f, 1.f));
  scrollbar->object().SetAnchors(place, place);
  // With the pivot equal to the anchor, the handle's top meets the track's top at 1 and its bottom
  // meets the track's bottom at 0, so it never sticks out.
  scrollbar->object().set_pivot(place);
  scrollbar->set_alpha(1);
  // An earlier fade would otherwise go on dimming the bar that was just made opaque.
  _tween.Kill();
  _tween = tween::Fade(*scrollbar, 0, kBarFadeSeconds);

  // Counts as read near the lower end, or once the content has moved by a full viewport height. A
  // long text thus qualifies well before its end.
  const bool hasRead = position.y < kNearlyAtEnd ||
                       viewportTrans->content->anchoredPosition().y >= viewportTrans->object().size().y;
  if (isAutoScolling || !canSendLog || !hasRead) return;
  canSendLog = false;
  StoryAnalytics::LogFragment(SCR_FRAGMENT_PASS::NAME, SCR_FRAGMENT_PASS::SCROLL_VERSE, _storyIndex,
                              _sectionIndex);
}

void SectionVerseContent::Describe(Fields& fields) {
  fields("scrollviewTrans", scrollviewTrans)("viewportTrans", viewportTrans)("storyText", storyText);
  fields("scrollbar", scrollbar)("continueBtn", continueBtn)("continueBtnText", continueBtnText);
}
