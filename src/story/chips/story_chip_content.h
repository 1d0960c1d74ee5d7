#pragma once

#include "engine/scene/behaviour.h"
#include "story/story_progress.h"

namespace engine {
class ListView;
}

class StoryChipItem;
class StoryGiftBoxItem;

/// The carousel under the picture: a chip for each section that is not yet placed, then the gift, between two
/// spacers that let the ends reach the middle. It moves the story on when a chip is placed.
class StoryChipContent : public engine::Behaviour {
 public:
  /// Its templates are the spacer, the chip's slot and the gift.
  engine::Ref<engine::ListView> loopListView;
  /// Shows while the chip of the section being played is in the middle.
  engine::Ref<engine::Object> playBtn;

  void Init(int storyIndex, int unLockSectionIndex, const StoryProgress::Level& levelStructInfo);
  /// True between `ShowChipItem` and `HideChipItem`.
  bool isInited() const { return _isInited; }
  /// Null while it is out of view, or when every chip is placed.
  StoryChipItem* firstItem() const { return GetStoryMapItem(_unLockSectionIndex); }
  StoryChipItem* GetStoryMapItem(int sectionIndex) const;

  void ShowChipItem();
  void HideChipItem();
  /// Shows a new story's gift, and walks back from it to the first chip.
  void ShowNewStoryGuide();
  void RefreshItem();

  void ScrollToFirstItem();
  /// Brings the first chip to the middle and keeps it there until scrolling is switched on again.
  void HoldOnFirstItem();
  /// Neither moves a carousel that is being held.
  void SnapTo(int sectionIndex) { SnapToSlot(SlotOf(sectionIndex)); }
  void SnapToGiftBox() { SnapToSlot(giftSlot()); }
  bool isScrollEnable() const;
  /// Each waits for the list to be shown.
  void EnableScroll() { StartRoutine(SetScrollOnceShown(true)); }
  void DisableScroll() { StartRoutine(SetScrollOnceShown(false)); }

  void OnChipCollected();
  void OnStoryPass();
  void OnSectionPass();
  /// Goes on after either pass, once the chip panel is back.
  void OnContinueClick();
  void OnStoryPassContinue();
  void OnSectionPassContinue();
  void OnStoryPassDialogClose();

  void Describe(engine::Fields& fields) override;

 private:
  void Awake() override;
  void LateUpdate() override;

  int SlotOf(int sectionIndex) const { return sectionIndex - _unLockSectionIndex + 1; }
  int giftSlot() const { return _initCount - 2; }
  bool areAllPlaced() const;
  void CountSlots();
  engine::Object* OnGetItemByIndex(int index);
  void UpdateItemScale();
  void Reveal();

  void SetScroll(bool enabled);
  engine::Routine SetScrollOnceShown(bool enabled);
  void SnapToSlot(int slot);
  StoryChipItem* DraggedPastChip() const;
  void OnBeginDragAction();
  void OnEndDragAction();
  void OnSnapNearestChanged(int slot);

  engine::Routine WalkBackFromGift();
  void UnlockFirstItem();
  void ShowPlayButton();

  int _storyIndex = 0;
  int _unLockSectionIndex = 0;
  StoryProgress::Level _levelStructInfo{};
  int _initCount = 0;
  bool _isInited = false;
  engine::Ref<StoryGiftBoxItem> _giftBoxItem;
};
