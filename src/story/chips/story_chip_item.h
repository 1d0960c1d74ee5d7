#pragma once

#include "story/chips/abs_story_chip_item.h"
#include "story/story_progress.h"

class LockAni;
class StoryChipCollectItem;
class StoryChipImg;

/// A chip's slot in the carousel: the chip, its door and its lock.
class StoryChipItem : public AbsStoryChipItem {
 public:
  using State = ChipState;

  engine::Ref<StoryChipCollectItem> chipCollectItem;
  engine::Ref<StoryChipImg> chipImg;
  engine::Ref<LockAni> lockAni;

  State state() const { return _state; }
  int storyIndex() const { return _storyIndex; }
  int sectionIndex() const { return _sectionIndex; }

  /// A collected chip flies to the picture by itself; the first time, its door opens beforehand.
  void Init(int storyIndex, int sectionIndex, const StoryProgress::Level& levelStructInfo, State state);
  void Lock();
  void Collecting();
  void Collected() { Collecting(); }

  /// Opens the door and lifts the chip out. Touches are off until this ends or is stopped.
  void ShowToBeCollected();
  void StopShowToBeCollected();
  /// Opens the lock, and leaves the slot `Collecting`.
  void ShowItemUnlock(engine::Callback<> onFinish = {});

  void OnInContentMiddle();
  void OnOutContentMiddle();

  void Describe(engine::Fields& fields) override;

 private:
  void OnDisable() override { StopShowToBeCollected(); }
  void Become(State state) { Init(_storyIndex, _sectionIndex, _levelStructInfo, state); }
  void ShowViews(State look);
  engine::Routine OpenDoor();

  State _state = State::Lock;
  int _storyIndex = 0;
  int _sectionIndex = 0;
  StoryProgress::Level _levelStructInfo{};
  engine::RoutineHandle _taskShowToBeCollected;
  bool _holdsInput = false;
};
