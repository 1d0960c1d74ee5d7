/*
 * Shows one chip and carries it by itself from its slot into the picture. Init resets the chip
 * and, if it is Collected, starts FlyAfterHover, which calls the same begin and end methods that a
 * drag would. The release then leads either to MeltIntoPicture, which reports to the carousel as
 * its last step, or to ReturnToSlot. These three routines share the handle _flight, so starting
 * one ends the one before. GoHome is the common way back to a clean state in the slot.
 */
#include "story/chips/story_chip_img.h"

#include "core/const/asset_bundle.h"
#include "core/const/screens.h"
#include "core/records/funnel_info.h"
#include "engine/fx/image_effect.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/screen.h"
#include "framework/extensions/line_util.h"
#include "framework/extensions/object_extension.h"
#include "story/chips/story_chip_content.h"
#include "story/detail/story_board_panel.h"
#include "story/detail/story_detail_controller.h"
#include "story/picture/story_content_panel.h"
#include "story/quiz/story_quiz.h"
#include "story/story_analytics.h"
#include "story/story_info.h"
#include "story/story_manager.h"
#include "ui/audio/sound_manager.h"

using namespace engine;
using namespace BaseFramework;
using Const::Analytics::ACT_STORY_PLAY;

namespace {

// StoryDetailDragGuide puts the scroll view at order 1 of the same layer, so a lifted chip ranks
// above it.
constexpr int kAboveMaskOrder = 2;
constexpr float kHoverScale = 1.5f, kCarriedScale = 1.65f, kGrowSeconds = 1;
constexpr float kHoverLow = 35, kHoverHigh = 55, kRiseSeconds = 0.3f, kBobSeconds = 1.5f;
constexpr float kSway = 2, kSwaySeconds = 3;

constexpr float kTakeOffDelay = 0.8f, kFlightSeconds = 1, kReturnSeconds = 0.2f;
/// In the carousel's space.
constexpr float kFlightEndY = 560, kFlightBowX = 200;
constexpr int kFlightPoints = 5;
/// How much larger than the picture the area is in which a chip counts as on it.
constexpr float kDropScale = 1.3f;

constexpr float kSettleScale = 1.2f, kSettleSeconds = 0.3f;
// The shake outlasts the wait before the flash by 0.15 seconds, so the chip is still shaking when
// it starts to swell.
constexpr float kShakeSeconds = 0.8f, kShakeStrength = 7, kShakeBeforeFlashSeconds = 0.65f;
constexpr float kFlashScale = 2.5f, kFlashSeconds = 0.1f;
constexpr float kMeltScale = 0.5f, kMeltDissolve = 0.75f, kMeltSeconds = 0.3f;

constexpr float kGuideDelay = 10;
constexpr int kLastGuidedStory = 1;
// Indexed by story, so it needs an entry for each story up to kLastGuidedStory.
constexpr std::array kGuideStepOfStory{5, 9};

/// A story whose picture did not load takes its chips anywhere.
bool IsOnPicture(Vec2 screenPosition) {
  const auto& picture = StoryScene().storyContentPanel;
  return !picture || picture->IsPositionIn(screenPosition, kDropScale);
}

}  // namespace

void StoryChipImg::Init(int storyIndex, int sectionIndex, ChipState state) {
  _storyIndex = storyIndex;
  _sectionIndex = sectionIndex;
  _state = state;
  // Stops the flight of the slot's previous use, which would otherwise go on moving the chip after
  // this reset.
  _flight.Stop();
  image->set_sprite(StoryManager::instance().GetChipSprite(storyIndex, sectionIndex));

  const bool isCollected = state == ChipState::Collected;
  // A chip that ShowToBeCollected has already lifted keeps its place and size, so its hover runs
  // on without a jump. Any other chip starts from the slot, and a collected one then grows and
  // starts to hover below.
  if (!isCollected || !_isShowTobeCollected) GoHome();
  Lift(isCollected);
  if (!isCollected) return;
  if (!_isShowTobeCollected) {
    tween::Scale(object(), kHoverScale, kGrowSeconds);
    DoSuspend();
  }
  CheckGuide();
  StartFlight(FlyAfterHover());
}

void StoryChipImg::ShowToBeCollected(float duration) {
  Lift(true);
  tween::Scale(object(), kHoverScale, duration).SetEase(Ease::OutQuint);
  DoSuspend();
  // Tells the Init that follows, with Collected, not to send the chip home and grow it a second
  // time.
  _isShowTobeCollected = true;
}

void StoryChipImg::DoSuspend() {
  const auto thereAndBack = [](Tween way, float delay) {
    way.SetDelay(delay).SetEase(Ease::Linear).SetLoops(Tween::kForever, LoopType::Yoyo);
  };
  tween::AnchorPosY(object(), kHoverLow, kRiseSeconds);
  // The delay equals the length of the first move, so the endless swing starts where that move
  // ends: up to 35 in 0.3 seconds, then between 35 and 55. The sideways sway works the same way,
  // from -2 to 2.
  thereAndBack(tween::AnchorPosY(object(), kHoverHigh, kBobSeconds), kRiseSeconds);
  tween::AnchorPosX(object(), -kSway, kSwaySeconds);
  thereAndBack(tween::AnchorPosX(object(), kSway, kSwaySeconds), kSwaySeconds);
}

void StoryChipImg::StartFlight(Routine flight) {
  // Leaves at most one routine in charge of the chip's position and scale.
  _flight.Stop();
  _flight = StartRoutine(std::move(flight));
}

Routine StoryChipImg::FlyAfterHover() {
  co_await Seconds(kTakeOffDelay);
  OnBeginDrag_Collected(screenPosition());
  // OnBeginDrag_Collected has just shown the mask, which a flight without a finger does not keep.
  StoryScene().HideMask();
  tween::LocalPath(object(), FlightPath(), kFlightSeconds).SetEase(Ease::Linear);
  co_await Seconds(kFlightSeconds);
  // ReturnToSlot later sets Ready, and OnChipCollected sets Enable if sections remain. Until
  // Enable is back, drags of the carousel do not touch the hint's timer.
  StoryScene().commonStatus = CommonStatus::Disable;
  OnEndDrag_Collected(screenPosition());
}

std::vector<Vec2> StoryChipImg::FlightPath() const {
  // Read after OnBeginDrag_Collected has moved the chip under the carousel, since the constants
  // for the end and the bow are in that space.
  const Vec2 start = object().localPosition();
  // The curve ends straight above its start and bows to a random side. From (0, 100) with a random
  // value of 0.5, the bow is at height 330, at x 200 or -200, and the end is (0, 560).
  const float bowY = std::lerp(start.y, kFlightEndY, Random::Range(0.f, 1.f));
  const float bowX = Random::Range(0.f, 1.f) > 0.5f ? kFlightBowX : -kFlightBowX;
  return LineUtil::GetBeizerList(start, {bowX, bowY}, {start.x, kFlightEndY}, kFlightPoints);
}

void StoryChipImg::OnBeginDrag_Collected(Vec2 screenPosition) {
  StoryScene().storyQuizPanel->UpdateQuizPanel(false);
  _isCollectBeginDrag = true;
  // The hover loops forever and would pull against the flight if it were left running.
  tween::KillAll(object());
  Lift(true);
  // Logs a section only when its index is above the stored one: with 2 stored, section 3 is logged
  // once and not again when it flies a second time.
  if (Stored<int>& lastFlown = FunnelInfo::instance().playFragmentDrag; lastFlown() < _sectionIndex) {
    lastFlown = _sectionIndex;
    StoryAnalytics::LogFragment(ACT_STORY_PLAY::NAME, "play_fragment_drag", _storyIndex, _sectionIndex);
  }
  StoryScene().ShowMask();
  StopGuide();
  // Turns scrolling off. After a miss ReturnToSlot turns it on again; after a hit the carousel
  // does so later.
  StoryScene().storyChipContent->HoldOnFirstItem();
  object().SetParent(&StoryScene().storyChipContent->object(), true);

  _touchDownPosition = Screen::ToWorld(screenPosition);
  _originPosition = object().position();
  _touchDownTime = Time::time();
  tween::Move(object(), _originPosition + Vec2(0, touchDownMoveUpOffsetY), touchDownMoveUpTime);
  tween::Scale(object(), kCarriedScale, touchDownMoveUpTime);
}

void StoryChipImg::OnDrag_Collected(Vec2 screenPosition) {
  if (!_isCollectBeginDrag) return;
  // Repeats the rise of the tween, because setting the position here overrides it. After 0.05 of
  // 0.1 seconds it is 0.5, which lifts the chip by 0.15 of the 0.3 units.
  const float risen = std::min(static_cast<float>(Time::time() - _touchDownTime) / touchDownMoveUpTime, 1.f);
  const Vec2 carried = Screen::ToWorld(screenPosition) - _touchDownPosition;
  object().set_position(_originPosition + carried + Vec2(0, risen * touchDownMoveUpOffsetY));
  StoryBoardPanel& board = *StoryScene().storyBoardPanel;
  IsOnPicture(screenPosition) ? board.ShowOutlineEffect() : board.HideOutlineEffect();
}

void StoryChipImg::OnEndDrag_Collected(Vec2 screenPosition) {
  // Taking the flag lets one pick-up be released only once; a release without a pick-up does
  // nothing.
  if (!std::exchange(_isCollectBeginDrag, false)) return;
  StoryScene().storyBoardPanel->HideOutlineEffect();
  StoryScene().HideMask();
  if (!_isInContentMiddle) Lift(false);
  IsOnPicture(screenPosition) ? OnChipCollectedDragFinish() : StartFlight(ReturnToSlot());
}

// It waits in its slot, and the carousel is free again, until the slot is set up anew.
Routine StoryChipImg::ReturnToSlot() {
  tween::KillAll(object());
  tween::Move(object(), _originPosition, kReturnSeconds);
  tween::Scale(object(), kHoverScale, kReturnSeconds);
  co_await Seconds(kReturnSeconds);
  GoHome();
  // GoHome has put the scale back to 1, while a waiting chip hovers at the larger size.
  object().set_localScale(kHoverScale);
  DoSuspend();
  StoryScene().storyChipContent->EnableScroll();
  StoryScene().HideMask();
  CheckGuide();
  StoryScene().commonStatus = CommonStatus::Ready;
}

void StoryChipImg::OnChipCollectedDragFinish() {
  StoryAnalytics::LogFragment(ACT_STORY_PLAY::NAME, ACT_STORY_PLAY::FINISH_FRAGMENT, _storyIndex,
                              _sectionIndex);
  // The test of the story also keeps the index within the two entries of the array.
  if (_sectionIndex == 0 && _storyIndex <= kLastGuidedStory)
    StoryAnalytics::LogGuideStep(kGuideStepOfStory[_storyIndex]);
  SoundManager::instance().Play(Const::AssetBundle::Name::SOUND_STORY_FRAGMENT_DRAG);
  StoryScene().SetPictureMoving(true);
  StopGuide();
  tween::KillAll(object());
  StartFlight(MeltIntoPicture());
}

// Takes about 1.45 seconds and a frame: 0.3 to settle, 0.65 of shaking, 0.1 to swell, 0.1 of flash
// and 0.3 to melt. The waits have to match the tweens, which run on their own and are not awaited.
Routine StoryChipImg::MeltIntoPicture() {
  co_await NextFrame();
  tween::Scale(object(), kSettleScale, kSettleSeconds);
  tween::Move(object(), StoryScene().storyBoardPanel->content->position(), kSettleSeconds);
  co_await Seconds(kSettleSeconds);
  tween::ShakePosition(object(), kShakeSeconds, Vec2(kShakeStrength))
      .SetEase(Ease::Linear)
      .SetDelay(Time::deltaTime());
  co_await Seconds(kShakeBeforeFlashSeconds);
  tween::Scale(object(), kFlashScale, kFlashSeconds);
  co_await Seconds(kFlashSeconds);
  SetFlash(1);
  co_await Seconds(kFlashSeconds);
  SetFlash(0);
  tween::Scale(object(), kMeltScale, kMeltSeconds);
  // Stops at 0.75, so the chip is not wholly dissolved when GoHome takes it away.
  tween::Value(&object(), 0, kMeltDissolve, kMeltSeconds, [this](float factor) { SetDissolve(factor); });
  co_await Seconds(kMeltSeconds);

  // Has to precede OnChipCollected, which hides the list: by then the chip is back in its slot, at
  // full size and undissolved.
  GoHome();
  // A picture that did not load is skipped, and the story still moves on.
  if (StoryScene().storyContentPanel) StoryScene().storyContentPanel->CollectChip(_sectionIndex, true);
  StoryScene().storyChipContent->OnChipCollected();
}

void StoryChipImg::GoHome() {
  // Running tweens have to end first, or they would overwrite the values set below.
  tween::KillAll(object());
  object().SetParent(_home.get());
  object().set_localPosition(Vec2(0));
  object().set_localScale(1);
  SetFlash(0);
  SetDissolve(0);
  _isCollectBeginDrag = _isShowTobeCollected = false;
}

void StoryChipImg::OnDisable() {
  StopGuide();
  tween::KillAll(object());
  // The tweens are gone, so the next Init with Collected has to grow the chip and start the hover
  // afresh.
  _isShowTobeCollected = false;
}

Vec2 StoryChipImg::screenPosition() const { return Screen::FromWorld(object().position()); }

void StoryChipImg::Lift(bool aboveMask) {
  if (!aboveMask) return ComponentExtension::ChangeCanvasUnsorting(Ref<Object>(object()));
  ComponentExtension::ChangeCanvasSorting(Ref<Object>(object()), Const::Canvas::Layer::GUIDE, kAboveMaskOrder,
                                          true);
}

void StoryChipImg::SetFlash(float factor) {
  for (const Ref<ImageEffect>& effect : effects) effect->colorFactor = factor;
}

void StoryChipImg::SetDissolve(float factor) {
  for (const Ref<ImageEffect>& effect : effects) effect->dissolve = factor;
}

// While its door is still opening the chip stays behind it.
void StoryChipImg::OnInContentMiddle() {
  _isInContentMiddle = true;
  if (_state == ChipState::Collected) Lift(true);
}

void StoryChipImg::OnOutContentMiddle() {
  _isInContentMiddle = false;
  Lift(false);
}

void StoryChipImg::CheckGuide() {
  // Each check starts the full 10 seconds again and leaves no more than one wait pending.
  StopGuide();
  const bool isGuided = !IsFirstStory() && StoryInfo::instance().unlockStoryIndex() <= kLastGuidedStory;
  if (_state != ChipState::Collected || !object().activeInHierarchy() || !isGuided) return;
  _waitGuideTask = Invoke(kGuideDelay, {this, &StoryChipImg::StartGuide});
}

bool StoryChipImg::IsFirstStory() const {
  return _storyIndex == 0 && StoryInfo::instance().unlockSectionIndex() == 0;
}

void StoryChipImg::SetImageRaycastTarget(bool target) { image->set_raycastTarget(target); }

void StoryChipImg::OnPointerClick(const PointerEvent&) {
  if (_state != ChipState::Collected) {
    const auto action = _state == ChipState::Lock ? "click_fragment_locked" : "click_fragment_doing";
    StoryAnalytics::LogFragment(StoryAnalytics::kScreen, action, _storyIndex, _sectionIndex);
  }
  // Has no effect while the carousel is held or not yet shown, as SnapTo checks both.
  StoryScene().storyChipContent->SnapTo(_sectionIndex);
}

void StoryChipImg::Describe(Fields& fields) {
  fields("image", image)("effects", effects);
  fields("touchDownMoveUpTime", touchDownMoveUpTime)("touchDownMoveUpOffsetY", touchDownMoveUpOffsetY);
}
