/*
 * Builds a picture up to a given section, fades it in and replays its growth. Init must come
 * first, because it finds the rig on which hasAnimation and the later calls depend. Each animation
 * goes through Play, which leaves one follow-up in `_afterAnimation`; the player's completion
 * handler takes it out and runs it, and so shows lead into loops and a replay walks from section
 * to section. A picture without a rig only has its layers switched on and its images faded.
 */
#include "story/picture/story_content_panel.h"

#include "engine/rig/rig_graphic.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "framework/extensions/transform_extension.h"
#include "framework/log.h"
#include "story/story_manager.h"
#include "story/story_progress.h"

using namespace engine;
using namespace BaseFramework;
using QRN2::StoryDetail::StoryContentImgSwitch;

namespace {

constexpr float kLayerFadeSeconds = 1;
constexpr float kPulseDelay = 0.5f, kPulseSeconds = 0.2f, kPulseScale = 1.1f;
constexpr int kFirstBriskStory = 3, kFirstFastStory = 8;

// Name 0 is the empty picture's loop, so section 0 has names 1 and 2, and section 2 has 5 and 6.
int ShowOf(int sectionIndex) { return 2 * sectionIndex + 1; }
int LoopOf(int sectionIndex) { return 2 * sectionIndex + 2; }

// Stories 0 to 2 replay at normal speed, 3 to 7 at 1.5 times and 8 onwards at double.
float ReplaySpeed(int storyIndex) {
  if (storyIndex >= kFirstFastStory) return 2;
  return storyIndex >= kFirstBriskStory ? 1.5f : 1;
}

void Welcome(Object& layer) {
  if (Image* image = layer.GetComponent<Image>()) {
    image->set_alpha(0);
    tween::Fade(*image, 1, kLayerFadeSeconds);
  }
  // Two yoyo loops go up to 1.1 and back, so the layer ends at the scale it began with.
  tween::Scale(layer, kPulseScale, kPulseSeconds).SetDelay(kPulseDelay).SetLoops(2, LoopType::Yoyo);
}

void WelcomeWithCompanions(Object& layer) {
  Welcome(layer);
  const auto* swap = layer.GetComponent<StoryContentImgSwitch>();
  if (!swap) return;
  for (const Ref<Object>& companion : swap->showObjs) {
    if (companion) Welcome(*companion);
  }
}

}  // namespace

void StoryContentPanel::Init(int storyIndex, int chipCount) {
  _storyIndex = storyIndex;
  _skeletonGraphic = object().GetComponentInChildren<RigGraphic>();
  if (hasAnimation() && !aniNames.empty()) {
    RigPlayer& player = _skeletonGraphic->player();
    // Removing the old handler first keeps a second Init from leaving two of them on the player.
    player.onComplete.Remove(this);
    // The follow-up is emptied before it runs, because it may call Play and store the next one,
    // which must survive. A loop that completes again then finds nothing to run.
    player.onComplete.Add(this, [this](std::string_view) { std::exchange(_afterAnimation, {})(); });
    player.ClearTracks();
    Play(0, true);
  }
  // Each section's loop replaces the one before: with three chips, names 2, 4 and 6 are played in
  // turn and 6 stays.
  for (int section = 0; section < chipCount; ++section) CollectChip(section, false);
}

void StoryContentPanel::CollectChip(int sectionIndex, bool animation, Callback<> onComplete) {
  if (Object* layer = object().Find(StoryManager::GetContentSpriteName(sectionIndex))) {
    // Enabling the layer also triggers its StoryContentImgSwitch, which shows the companions that
    // are welcomed next.
    layer->SetActive(true);
    if (animation) WelcomeWithCompanions(*layer);
  }
  // Sections beyond the named animations only show their layer. With seven names the last animated
  // section is 2, whose loop is name 6.
  if (hasAnimation() && LoopOf(sectionIndex) < std::ssize(aniNames)) {
    const auto loop = [this, sectionIndex] { Play(LoopOf(sectionIndex), true); };
    animation ? Play(ShowOf(sectionIndex), false, {this, loop}) : loop();
  }
  onComplete();
}

void StoryContentPanel::FadeShow(float delay, float duration, Callback<> onAtRest) {
  if (hasAnimation()) {
    _skeletonGraphic->set_alpha(0);
    tween::Fade(*_skeletonGraphic, 1, duration).SetDelay(delay);
    // A new story's picture fades in frozen, and stays so until the time scale is set again.
    if (StoryProgress::IsNewStory(_storyIndex)) PausedAnimation();
  } else {
    FadeImages(delay, duration);
  }
  if (StoryProgress::IsChipWaiting()) return;
  const auto rest = [this, onAtRest] {
    // Checked when the fade is over, not when it is scheduled, so a replay begun meanwhile still
    // cancels the call.
    if (!isReplaying) onAtRest();
  };
  Invoke(delay + duration, {this, rest});
}

void StoryContentPanel::FadeImages(float delay, float duration) {
  std::vector<Ref<Image>> images;
  GetAllChildImage(images, object());
  const auto setAlpha = [images](float alpha) {
    for (const Ref<Image>& image : images) image->set_alpha(alpha);
  };
  // The tween sets nothing until its delay is over, so the images must be hidden here or they
  // would show first.
  setAlpha(0);
  tween::Value(this, 0, 1, duration, setAlpha).SetEase(Ease::Linear).SetDelay(delay);
}

void StoryContentPanel::Replay(bool useSpeedup, Callback<> onComplete) {
  // With nothing to replay the caller is answered at once and `isReplaying` stays false.
  if (!hasAnimation() || sectionCount() == 0) return onComplete();
  isReplaying = true;
  RigPlayer& player = _skeletonGraphic->player();
  player.SetToSetupPose();
  player.set_timeScale(useSpeedup ? ReplaySpeed(_storyIndex) : 1);
  ReplayFrom(0, std::move(onComplete));
}

void StoryContentPanel::ReplayFrom(int sectionIndex, Callback<> onComplete) {
  if (sectionIndex < sectionCount()) {
    const auto next = [this, sectionIndex, onComplete] { ReplayFrom(sectionIndex + 1, onComplete); };
    return Play(ShowOf(sectionIndex), false, {this, next});
  }
  // Past the last section, its loop gets the follow-up, so the replay counts as running until that
  // loop first completes. Only then does the speed return to normal.
  const auto end = [this, onComplete] {
    UnPausedAnimation();
    isReplaying = false;
    onComplete();
  };
  Play(LoopOf(sectionIndex - 1), true, {this, end});
}

void StoryContentPanel::Play(int nameIndex, bool loop, Callback<> then) {
  // `at` throws on an index outside the names, so callers check the range first.
  Log::I(this, "show animation: {0}", aniNames.at(nameIndex));
  _skeletonGraphic->Play(aniNames.at(nameIndex), loop);
  _afterAnimation = std::move(then);
}

void StoryContentPanel::SetAnimScale(int value) {
  if (hasAnimation()) _skeletonGraphic->player().set_timeScale(static_cast<float>(value));
}

bool StoryContentPanel::IsPositionIn(Vec2 position, float rectScale) const {
  return TransformExtension::IsPositionIn(object(), position, false, rectScale);
}

Image* StoryContentPanel::GetChildImage(std::string_view childName) const {
  return TransformExtension::ComponentOf<Image>(object().Find(childName));
}

void StoryContentPanel::GetAllChildImage(std::vector<Ref<Image>>& list, const Object& parent) {
  for (const auto& child : parent.children()) {
    GetAllChildImage(list, *child);
    if (Image* image = child->GetComponent<Image>()) list.emplace_back(image);
  }
}

void StoryContentImgSwitch::Switch(bool on) {
  for (const Ref<Object>& hidden : hideObjs) {
    if (hidden) hidden->SetActive(!on);
  }
  for (const Ref<Object>& shown : showObjs) {
    if (shown) shown->SetActive(on);
  }
}
