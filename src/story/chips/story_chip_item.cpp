/*
 * Sets up one slot of the carousel and plays the changes between its states. A section collected
 * for the first time goes through Init twice: the first call shows it as Collecting and starts
 * OpenDoor, and the second, made when the door routine ends, shows it as Collected and so starts
 * the flight of the chip. ShowItemUnlock likewise ends in Init, with Collecting. Because Init
 * first stops a running door routine, a slot can be given to another section at any time.
 */
#include "story/chips/story_chip_item.h"

#include "core/const/asset_bundle.h"
#include "core/const/screens.h"
#include "core/records/funnel_info.h"
#include "resources/remote_res_download_manager.h"
#include "story/chips/lock_ani.h"
#include "story/chips/story_chip_collect_item.h"
#include "story/chips/story_chip_img.h"
#include "story/detail/story_detail_controller.h"
#include "ui/audio/sound_manager.h"
#include "ui/dialogs/dialog_manager.h"

using namespace engine;
namespace Name = Const::AssetBundle::Name;

namespace {

constexpr float kDoorDelay = 0.7f, kDoorSeconds = 0.7f;
// 0.7 * 1.42 is 0.994 seconds.
constexpr float kItemGrowSeconds = kDoorSeconds * 1.42f;
constexpr float kUnlockSeconds = 0.5f;

}  // namespace

void StoryChipItem::Init(int storyIndex, int sectionIndex, const StoryProgress::Level& levelStructInfo,
                         State state) {
  _storyIndex = storyIndex;
  _sectionIndex = sectionIndex;
  _levelStructInfo = levelStructInfo;
  _state = state;
  StopShowToBeCollected();
  if (state != State::Collected) return ShowViews(state);

  DialogManager::instance().Load(Const::Dialog::STORY_PASS, {});
  Stored<int>& lastOpened = FunnelInfo::instance().startFragmentDrag;
  // With 2 stored, section 3 passes this test, is stored and opens its door. When OpenDoor calls
  // Init again, 3 >= 3 holds and the chip is shown as Collected.
  if (lastOpened() >= sectionIndex) return ShowViews(state);
  // Stored before the door moves, so a door that is cut short does not open again the next time.
  lastOpened = sectionIndex;
  ShowViews(State::Collecting);
  ShowToBeCollected();
}

// The look can differ from _state: while the door opens, _state is Collected but the views are set
// up as Collecting.
void StoryChipItem::ShowViews(State look) {
  contentTransform->SetActive(true);
  chipImg->Init(_storyIndex, _sectionIndex, look);
  chipCollectItem->Init(_storyIndex, _sectionIndex, _levelStructInfo, look);
  look == State::Lock ? Lock() : Collecting();
}

void StoryChipItem::Lock() { lockAni->Clear(); }

void StoryChipItem::Collecting() { lockAni->object().SetActive(false); }

void StoryChipItem::ShowToBeCollected() {
  _holdsInput = true;
  RemoteResDownloadManager::instance().EventEnable(false);
  _taskShowToBeCollected = StartRoutine(OpenDoor());
}

void StoryChipItem::StopShowToBeCollected() {
  _taskShowToBeCollected.Stop();
  // Only a slot that has switched events off switches them on, and only once, however often this
  // is called.
  if (!std::exchange(_holdsInput, false)) return;
  if (auto* input = RemoteResDownloadManager::Existing()) input->EventEnable(true);
}

Routine StoryChipItem::OpenDoor() {
  StoryDetailController::instance().SetPictureMoving(false);
  chipCollectItem->ShowToBeCollected(kDoorDelay, kDoorSeconds);
  co_await Seconds(kDoorDelay);
  SoundManager::instance().Play(Name::SOUND_STORY_FRAGMENT_FULL);
  co_await Seconds(kDoorSeconds);
  // From here the chip hovers, and the Init with Collected that follows takes it over as it is.
  chipImg->ShowToBeCollected(kItemGrowSeconds);
  co_await Seconds(kItemGrowSeconds);
  Become(State::Collected);
}

void StoryChipItem::ShowItemUnlock(Callback<> onFinish) {
  const auto opened = [this, onFinish] {
    // Comes before the callback, which therefore finds the slot already Collecting.
    Become(State::Collecting);
    onFinish();
  };
  FunnelInfo::instance().unlockFragment = _sectionIndex;
  SoundManager::instance().Play(Name::SOUND_STORY_FRAGMENT_UNLOCK);
  Lock();
  lockAni->Unlock({this, [this, opened] { chipCollectItem->ShowUnLock(kUnlockSeconds, {this, opened}); }});
}

void StoryChipItem::OnInContentMiddle() {
  if (_state == State::Collected) chipImg->OnInContentMiddle();
}

void StoryChipItem::OnOutContentMiddle() {
  if (_state == State::Collected) chipImg->OnOutContentMiddle();
}

void StoryChipItem::Describe(Fields& fields) {
  AbsStoryChipItem::Describe(fields);
  fields("chipCollectItem", chipCollectItem)("chipImg", chipImg)("lockAni", lockAni);
}
