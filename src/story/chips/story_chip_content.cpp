/*
 * Runs the carousel of chips from its first appearance to the end of a story. Init has to come
 * first, since it sets the section index from which the slots are counted. ShowChipItem then
 * builds the list through OnGetItemByIndex and unlocks the first chip, in a new story only after a
 * walk back from the gift. A placed chip reports to OnChipCollected, which advances the section
 * index and hides the list until OnContinueClick reveals it. While _isInited is false, LateUpdate
 * leaves the scales alone and SnapTo and SnapToGiftBox do nothing.
 */
#include "story/chips/story_chip_content.h"

#include "core/const/asset_bundle.h"
#include "core/records/player_data.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/list_view.h"
#include "story/chips/story_chip_img.h"
#include "story/chips/story_chip_item.h"
#include "story/chips/story_gift_box_item.h"
#include "story/detail/story_detail_controller.h"
#include "story/quiz/story_quiz.h"
#include "story/story_analytics.h"
#include "ui/audio/sound_manager.h"

using namespace engine;
using Const::Analytics::ACT_STORY_PLAY;

namespace {

enum ItemTemplate { kSpacer, kChip, kGift };

constexpr int kFirstSlot = 1;
/// The gift and the two spacers.
constexpr int kSlotsBesideChips = 3;

// A chip reaches the smallest scale at 350 units from the middle, half the shrink distance, and
// keeps it from there on.
constexpr float kShrinkDistance = 700, kSmallestScale = 0.5f;
constexpr float kRevealSeconds = 0.2f, kHideSeconds = 0.25f;
constexpr float kFirstUnlockDelay = 0.1f, kNextUnlockDelay = 0.3f, kGiftPulseDelay = 1;

Object* ScaledPartOf(const ListView::Shown& shown) {
  const auto* item = shown.item ? shown.item->GetComponent<AbsStoryChipItem>() : nullptr;
  return item ? item->contentTransform.get() : nullptr;
}

void OfferNewQuestions() {
  StoryScene().storyQuizPanel->RestQuizInfo();
  StoryScene().storyQuizPanel->UpdateQuizPanel(true);
}

}  // namespace

void StoryChipContent::Awake() {
  loopListView->scrollView().onBeginDrag.Add(this, &StoryChipContent::OnBeginDragAction);
  loopListView->scrollView().onEndDrag.Add(this, &StoryChipContent::OnEndDragAction);
  loopListView->onSnapNearestChanged.Add(this, &StoryChipContent::OnSnapNearestChanged);
}

void StoryChipContent::Init(int storyIndex, int unLockSectionIndex,
                            const StoryProgress::Level& levelStructInfo) {
  _storyIndex = storyIndex;
  _unLockSectionIndex = unLockSectionIndex;
  _levelStructInfo = levelStructInfo;
  CountSlots();
}

void StoryChipContent::CountSlots() {
  // With 5 sections, 2 of them placed, this gives 3 + 3 = 6 slots: 0 is a spacer, 1 to 3 are the
  // chips of sections 2 to 4, 4 is the gift and 5 a spacer. Once all are placed, the count stays
  // at 3 and the gift moves up to slot 1.
  _initCount =
      std::max(LevelUtil::GetSectionCountInStory(_storyIndex) - _unLockSectionIndex, 0) + kSlotsBesideChips;
}

bool StoryChipContent::areAllPlaced() const {
  return _unLockSectionIndex >= LevelUtil::GetSectionCountInStory(_storyIndex);
}

void StoryChipContent::ShowChipItem() {
  if (_isInited || !object().activeInHierarchy()) return;
  Reveal();
  const Vec2 slot = loopListView->templates[kGift]->size();
  // Each spacer fills what is left beside a centred slot. In a list 1080 wide with slots of 400 it
  // is 340 wide, so at the start of the list the first chip's centre lies at 340 + 200 = 540, the
  // middle.
  loopListView->templates[kSpacer]->set_size({(loopListView->object().size().x - slot.x) / 2, slot.y});
  loopListView->Init(
      _initCount, this, [this](int index) { return OnGetItemByIndex(index); }, slot.x);
  // The guide leaves _isInited false; WalkBackFromGift sets it and unlocks the first chip when it
  // arrives.
  if (StoryProgress::IsNewStory(_storyIndex)) return ShowNewStoryGuide();
  ScrollToFirstItem();
  _isInited = true;
  Invoke(kFirstUnlockDelay, {this, &StoryChipContent::UnlockFirstItem});
}

void StoryChipContent::Reveal() {
  loopListView->object().SetActive(true);
  CanvasGroup& group = loopListView->object().GetOrAddComponent<CanvasGroup>();
  // The fade has to start from zero, because the group may still be fully opaque from the last
  // time the list was shown.
  group.set_alpha(0);
  tween::Fade(group, 1, kRevealSeconds);
}

Object* StoryChipContent::OnGetItemByIndex(int index) {
  if (index < 0 || index >= _initCount) return nullptr;
  if (index == 0 || index > giftSlot()) return &loopListView->NewItem(kSpacer);
  if (index == giftSlot()) {
    // Kept for ShowNewStoryGuide, which pulses the gift once the list has asked for it.
    _giftBoxItem = loopListView->NewItem(kGift).GetComponent<StoryGiftBoxItem>();
    return &_giftBoxItem->object();
  }
  // The reverse of SlotOf: with section 2 next to be placed, slot 1 holds section 2 and slot 3
  // holds section 4. Only slot 1 can be anything but locked, since sections are placed in order.
  const int section = _unLockSectionIndex + index - kFirstSlot;
  const ChipState state = index == kFirstSlot
                              ? StoryProgress::FirstChipState(_storyIndex, section, _levelStructInfo)
                              : ChipState::Lock;
  Object& item = loopListView->NewItem(kChip);
  item.GetComponent<StoryChipItem>()->Init(_storyIndex, section, _levelStructInfo, state);
  return &item;
}

StoryChipItem* StoryChipContent::GetStoryMapItem(int sectionIndex) const {
  const Object* item = loopListView->GetShown(SlotOf(sectionIndex));
  return item ? item->GetComponent<StoryChipItem>() : nullptr;
}

void StoryChipContent::HideChipItem() {
  // Clearing the flag makes a second call do nothing, and stops LateUpdate from overwriting the
  // shrinking scale in each frame.
  if (!std::exchange(_isInited, false)) return;
  for (const ListView::Shown& shown : loopListView->shown()) {
    if (Object* scaled = ScaledPartOf(shown)) tween::Scale(*scaled, 0, kHideSeconds).SetEase(Ease::InBack);
  }
}

void StoryChipContent::RefreshItem() {
  // The new count has to be known before SetCount, and giftSlot() depends on it as well.
  CountSlots();
  SetScroll(true);
  loopListView->SetCount(_initCount);
  loopListView->SnapTo(kFirstSlot);
}

void StoryChipContent::LateUpdate() {
  if (_isInited) UpdateItemScale();
}

void StoryChipContent::UpdateItemScale() {
  for (const ListView::Shown& shown : loopListView->shown()) {
    const float distance = std::abs(loopListView->DistanceToCenter(shown.index));
    // The scale falls in a straight line from 1 in the middle: 140 units away it is 1 - 140 / 700
    // = 0.8.
    if (Object* scaled = ScaledPartOf(shown))
      scaled->set_localScale(std::max(1 - distance / kShrinkDistance, kSmallestScale));
  }
}

void StoryChipContent::ShowNewStoryGuide() {
  SetScroll(false);
  // The last slot is the closing spacer, so this scrolls to the far end, where the gift is in the
  // middle.
  loopListView->MoveTo(_initCount - 1);
  // LateUpdate does not set scales yet, so they are set once here for the new position.
  UpdateItemScale();
  const auto walkBack = [this](Vec2) { StartRoutine(WalkBackFromGift()); };
  Invoke(kGiftPulseDelay, {this, [this, walkBack] { _giftBoxItem->DoScale({this, walkBack}); }});
}

Routine StoryChipContent::WalkBackFromGift() {
  // Set before the walk, so that the chips grow and shrink as they pass the middle.
  _isInited = true;
  while (loopListView->nearestIndex() > kFirstSlot) {
    // The target is always one slot before the nearest one. It moves on as the list does, so the
    // chips pass one by one instead of in a single jump.
    loopListView->SnapTo(loopListView->nearestIndex() - 1);
    co_await NextFrame();
  }
  co_await NextFrame();
  StoryScene().SetPictureMoving(true);
  PlayerData::funnelInfo().newStoryGuide = _storyIndex;
  SetScroll(true);
  UnlockFirstItem();
}

void StoryChipContent::UnlockFirstItem() {
  StoryChipItem* first = firstItem();
  // A first chip that is already Collecting or Collected has no lock left to open.
  if (first && first->state() == ChipState::Lock)
    first->ShowItemUnlock({this, &StoryChipContent::ShowPlayButton});
}

void StoryChipContent::ShowPlayButton() {
  if (!StoryScene().isMaskShown()) playBtn->SetActive(true);
}

void StoryChipContent::ScrollToFirstItem() { loopListView->MoveTo(0); }

void StoryChipContent::HoldOnFirstItem() {
  SetScroll(false);
  // Ends a drag that may still be under way, before the snap sets its own course.
  loopListView->scrollView().OnEndDrag({});
  loopListView->SnapTo(kFirstSlot);
}

void StoryChipContent::SnapToSlot(int slot) {
  // HoldOnFirstItem and RefreshItem go to the list directly and so are not stopped by this check.
  if (_isInited && isScrollEnable()) loopListView->SnapTo(slot);
}

bool StoryChipContent::isScrollEnable() const { return loopListView->scrollView().horizontal; }

void StoryChipContent::SetScroll(bool enabled) { loopListView->scrollView().horizontal = enabled; }

Routine StoryChipContent::SetScrollOnceShown(bool enabled) {
  while (!_isInited) co_await NextFrame();
  SetScroll(enabled);
}

StoryChipItem* StoryChipContent::DraggedPastChip() const {
  // The chip counts only in the story now being played, and not in story 0. A held carousel, or a
  // status other than Enable, rules it out too.
  const bool isOpen = isScrollEnable() && StoryScene().commonStatus == CommonStatus::Enable;
  if (!isOpen || _storyIndex == 0 || _storyIndex != PlayerData::storyInfo().unlockStoryIndex())
    return nullptr;
  StoryChipItem* first = firstItem();
  return first && first->state() == ChipState::Collected ? first : nullptr;
}

void StoryChipContent::OnBeginDragAction() {
  if (StoryChipItem* item = DraggedPastChip()) item->chipImg->StopGuide();
}

void StoryChipContent::OnEndDragAction() {
  if (StoryChipItem* item = DraggedPastChip()) item->chipImg->CheckGuide();
}

void StoryChipContent::OnSnapNearestChanged(int slot) {
  StoryChipItem* first = firstItem();
  if (first) slot == kFirstSlot ? first->OnInContentMiddle() : first->OnOutContentMiddle();
  // A locked first chip gets no button here; ShowPlayButton runs when its lock has opened.
  if (slot == kFirstSlot && first && first->state() == ChipState::Collecting) return ShowPlayButton();
  playBtn->SetActive(false);
}

void StoryChipContent::OnChipCollected() {
  // Adds one to the stored index and reads the result back, so the record and the carousel's own
  // copy stay equal.
  _unLockSectionIndex = (PlayerData::storyInfo().unlockSectionIndex += 1)();
  PlayerData::rateInfo().isChipDraged = true;
  // The last chip ends the story. This path leaves commonStatus as it is and reaches OnSectionPass
  // through OnStoryPass.
  if (areAllPlaced()) return OnStoryPass();
  StoryScene().commonStatus = CommonStatus::Enable;
  OnSectionPass();
}

void StoryChipContent::OnSectionPass() {
  // The index has already moved on, so the section just placed is one lower: placing section 2
  // makes it 3 and shows verse 2.
  StoryScene().ShowSectionVerse(_unLockSectionIndex - 1);
  loopListView->object().SetActive(false);
}

void StoryChipContent::OnStoryPass() {
  StoryAnalytics::LogStory(ACT_STORY_PLAY::NAME, ACT_STORY_PLAY::FINISH_STORY, _storyIndex);
  // The number counts from 1, so only the stories with index 2 and 3 are reported, and only on the
  // first day.
  if (const int number = _storyIndex + 1; PlayerData::timeInfo().isFirstDay && (number == 3 || number == 4)) {
    AnalyticsUtil::LogGrowthEvent(BaseFramework::Format("grt_1r_finish_{0}story_1d", number));
  }
  StoryProgress::PassStory();
  OnSectionPass();
}

void StoryChipContent::OnContinueClick() {
  // Comes first because ShowPlayButton does nothing while the mask is shown.
  StoryScene().HideMask();
  Reveal();
  // Scrolling stays off while the next chip is unlocked; the callback in OnSectionPassContinue
  // turns it on again.
  SetScroll(false);
  areAllPlaced() ? OnStoryPassContinue() : OnSectionPassContinue();
}

void StoryChipContent::OnStoryPassContinue() {
  SoundManager::instance().Play(Const::AssetBundle::Name::SOUND_STORY_COMPLETE);
  StoryScene().ShowStoryVerse(true, {this, &StoryChipContent::OnStoryPassDialogClose});
}

void StoryChipContent::OnStoryPassDialogClose() { OfferNewQuestions(); }

// The next chip may be waiting too, if the game was closed before this one could be placed.
void StoryChipContent::OnSectionPassContinue() {
  StoryChipItem& next = *firstItem();
  const bool isWaiting = next.state() == ChipState::Collected;
  next.Init(_storyIndex, _unLockSectionIndex, _levelStructInfo,
            isWaiting ? ChipState::Collected : ChipState::Lock);
  if (isWaiting) return;

  const auto unlocked = [this] {
    ShowPlayButton();
    SetScroll(true);
    OfferNewQuestions();
  };
  next.Invoke(kNextUnlockDelay, {&next, [this, &next, unlocked] { next.ShowItemUnlock({this, unlocked}); }});
}

void StoryChipContent::Describe(Fields& fields) {
  fields("loopListView", loopListView)("playBtn", playBtn);
  fields.Action("EnableScroll", this, &StoryChipContent::EnableScroll);
  fields.Action("DisableScroll", this, &StoryChipContent::DisableScroll);
}
