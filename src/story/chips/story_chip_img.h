#pragma once

#include <vector>

#include "engine/input/event_system.h"
#include "engine/scene/behaviour.h"
#include "story/story_progress.h"

namespace engine {
class Image;
class ImageEffect;
}  // namespace engine

/// The chip itself. A collected one hovers over its slot, flies up to the picture and melts into it. The
/// flight is a routine of the chip, so it waits out a pause and ends when the slot is put to another use.
class StoryChipImg : public engine::Behaviour, public engine::PointerHandler {
 public:
  engine::Ref<engine::Image> image;
  /// Of all that is drawn of the chip.
  std::vector<engine::Ref<engine::ImageEffect>> effects;
  /// How soon, and by how many world units, a chip that is picked up rises.
  float touchDownMoveUpTime = 0.1f, touchDownMoveUpOffsetY = 0.3f;

  void Init(int storyIndex, int sectionIndex, ChipState state);
  /// Grows out of the slot and starts to hover.
  void ShowToBeCollected(float duration);
  void DoSuspend();

  /// Picks the chip up, carries it and lets it go, at screen positions. Let go off the picture, it returns to
  /// its slot and waits there, with the carousel free, until the slot is set up again.
  void OnBeginDrag_Collected(engine::Vec2 screenPosition);
  void OnDrag_Collected(engine::Vec2 screenPosition);
  void OnEndDrag_Collected(engine::Vec2 screenPosition);
  void OnChipCollectedDragFinish();

  void OnInContentMiddle();
  void OnOutContentMiddle();

  /// Starts and stops the wait after which a hint would be due in the first two stories.
  void CheckGuide();
  void StartStory1Guide() { CheckGuide(); }
  void StopGuide() { _waitGuideTask.Stop(); }
  /// The chip needs no hint: it flies by itself.
  void StartGuide() {}
  /// Whether this is the very first chip of the game.
  bool IsFirstStory() const;

  void SetImageRaycastTarget(bool target);
  void OnPointerClick(const engine::PointerEvent& event) override;
  void Describe(engine::Fields& fields) override;

 private:
  void OnAttached() override { _home = object().parent(); }
  void OnDisable() override;

  engine::Routine FlyAfterHover();
  engine::Routine ReturnToSlot();
  engine::Routine MeltIntoPicture();
  void StartFlight(engine::Routine flight);
  std::vector<engine::Vec2> FlightPath() const;
  engine::Vec2 screenPosition() const;
  void Lift(bool aboveMask);
  void GoHome();
  void SetFlash(float factor);
  void SetDissolve(float factor);

  /// Its parent while it is in its slot.
  engine::Ref<engine::Object> _home;
  engine::RoutineHandle _flight, _waitGuideTask;
  engine::Vec2 _touchDownPosition{0}, _originPosition{0};
  double _touchDownTime = 0;
  ChipState _state = ChipState::Lock;
  int _storyIndex = 0;
  int _sectionIndex = 0;
  bool _isInContentMiddle = false;
  bool _isCollectBeginDrag = false;
  /// It has grown and hovers already.
  bool _isShowTobeCollected = false;
};
