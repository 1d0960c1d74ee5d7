/*
 * Plays a rig's animations on several tracks and works out where its bones are. Each step moves
 * the clock and the tracks, builds a pose from the set-up pose and the tracks' curves, blends it
 * with the pose saved when a cross-fade began, and then turns it into bone transforms. Ambient
 * curves follow their own clock and are applied last. Completion is reported after the new state
 * is in place.
 */
#include "engine/rig/rig_player.h"

#include <algorithm>
#include <cmath>

namespace engine {

void RigPlayer::Reset(AssetPtr<RigData> data) {
  // Tracks hold bare pointers to animations of the old rig, so they are cleared before it is let
  // go.
  ClearTracks();
  _data = std::move(data);
  _clock = 0;
  _skin = 0;
  const size_t boneCount = _data ? _data->bones().size() : 0;
  _pose.resize(boneCount);
  _fadingFrom.resize(boneCount);
  _placements.resize(boneCount);
  SetToSetupPose();
}

void RigPlayer::SetAnimation(int track, std::string_view name, bool loop) {
  const RigAnimation* animation = Find(name);
  // An unknown name leaves the track and its queue as they were.
  if (!animation) return;
  _tracks.at(track).queue.clear();
  Start(_tracks[track], {animation, loop}, 0);
  // Applied at once, so the new animation shows without waiting for the next step.
  ApplyTracks();
  PlaceBones();
}

void RigPlayer::AddAnimation(int track, std::string_view name, bool loop) {
  if (!_tracks.at(track).running()) return SetAnimation(track, name, loop);
  if (const RigAnimation* animation = Find(name)) _tracks[track].queue.push_back({animation, loop});
}

void RigPlayer::ClearTracks() {
  _tracks = {};
  _fadeSecondsLeft = 0;
}

void RigPlayer::SetToSetupPose() {
  if (!_data) return;
  _fadeSecondsLeft = 0;
  // The next animation then starts without a cross-fade from the pose that was just discarded.
  for (Track& track : _tracks) track.begun = false;
  ResetPose();
  PlaceBones();
}

void RigPlayer::SetSkin(std::string_view name) {
  const std::optional<int> skin = _data ? _data->FindSkin(name) : std::nullopt;
  if (!skin)
    return Console::Fault("No skin " + std::string(name) + " in the rig " + (_data ? _data->name() : ""));
  _skin = *skin;
}

std::string_view RigPlayer::CurrentAnimation(int track) const {
  const RigAnimation* animation = _tracks.at(track).current.animation;
  return animation ? std::string_view(animation->name) : std::string_view();
}

bool RigPlayer::Advance(float seconds) {
  seconds *= _timeScale;
  // Taken before the fade runs down, so the step that ends a fade still applies the tracks and
  // lands on the final pose.
  const bool animating = _fadeSecondsLeft > 0 || std::ranges::any_of(_tracks, &Track::running);
  if (!_data || seconds <= 0 || (!animating && _data->ambient().empty())) return false;

  _clock += seconds;
  // Runs down before the tracks move, so that a fade begun by a queued animation in this step
  // keeps its full length.
  _fadeSecondsLeft = std::max(0.f, _fadeSecondsLeft - seconds);
  std::array<const RigAnimation*, kTrackCount> completed;
  for (int i = 0; i < kTrackCount; ++i) completed[i] = AdvanceTrack(_tracks[i], seconds);
  if (animating) ApplyTracks();
  PlaceBones();

  // A handler may change the tracks or the rig. The ended animations are therefore collected
  // first, and this reference keeps their names valid.
  const AssetPtr<RigData> keepsNamesAlive = _data;
  for (const RigAnimation* animation : completed) {
    if (animation) onComplete(animation->name);
  }
  return true;
}

const RigAnimation* RigPlayer::Find(std::string_view name) const {
  const RigAnimation* animation = _data ? _data->FindAnimation(name) : nullptr;
  if (!animation) {
    Console::Fault("No animation " + std::string(name) + " in the rig " + (_data ? _data->name() : ""));
  }
  return animation;
}

void RigPlayer::Start(Track& track, Entry entry, float time) {
  // Fades only from a track that has advanced. The saved pose is the last one computed, even if
  // that was itself in the middle of a fade.
  if (track.begun) {
    _fadingFrom = _pose;
    _fadeSecondsLeft = kCrossFadeSeconds;
  }
  track.current = entry;
  track.time = time;
}

/// Returns the animation that reached its end, if one did.
const RigAnimation* RigPlayer::AdvanceTrack(Track& track, float seconds) {
  if (!track.running()) return nullptr;
  const RigAnimation* animation = track.current.animation;
  track.begun = true;
  track.time += seconds;
  if (track.time < animation->duration) return nullptr;

  if (!track.queue.empty()) {
    const Entry next = track.queue.front();
    track.queue.erase(track.queue.begin());
    // The time left over carries into the next animation: at 1.25 seconds of a 1-second animation,
    // one of 2 seconds starts at 0.25. The modulo keeps the start within a shorter one.
    Start(track, next, std::fmod(track.time - animation->duration, next.animation->duration));
  } else if (track.current.loop) {
    track.time = std::fmod(track.time, animation->duration);
  }
  // A loop is reported at the end of a pass too, but once per step, however many passes the step
  // covered.
  return animation;
}

void RigPlayer::ResetPose() {
  for (size_t i = 0; i < _pose.size(); ++i) _pose[i] = {.alpha = _data->bones()[i].alpha};
}

void RigPlayer::ApplyTracks() {
  ResetPose();
  for (const Track& track : _tracks) {
    if (!track.current.animation) continue;
    // Time may run past the end of an animation that does not loop; the last pose then holds.
    const float time = std::min(track.time, track.current.animation->duration);
    // Where tracks set the same property of a bone, the later track wins.
    for (const RigCurve& curve : track.current.animation->curves) curve.Apply(time, _pose[curve.bone]);
  }
  if (_fadeSecondsLeft <= 0) return;
  // Runs from 0, the saved pose, to 1, the tracks' own.
  const float share = 1 - _fadeSecondsLeft / kCrossFadeSeconds;
  for (size_t i = 0; i < _pose.size(); ++i) _pose[i] = Lerp(_fadingFrom[i], _pose[i], share);
}

// Needs a rig. One pass is enough because parents come before their children.
void RigPlayer::PlaceBones() {
  for (const auto& [curve, headStart] : _data->ambient()) {
    curve.Apply(std::fmod(_clock + headStart, curve.keys.back().time), _pose[curve.bone]);
  }
  for (size_t i = 0; i < _pose.size(); ++i) {
    const RigData::Bone& bone = _data->bones()[i];
    Affine local = Affine::From(bone.pivot + _pose[i].offset, _pose[i].degrees, _pose[i].scale);
    // Keeps the pivot in place while the bone turns and scales. For pivot (10, 0) turned by 90
    // degrees the origin becomes (10, -10), and the pivot maps to (0, 10) + (10, -10) = (10, 0)
    // again.
    local.origin -= local.Direction(bone.pivot);
    const Placement parent = bone.parent == RigData::kNone ? Placement() : _placements[bone.parent];
    // Alphas multiply down the tree: 0.5 under a parent of 0.5 shows at 0.25.
    _placements[i] = {parent.transform * local, parent.alpha * _pose[i].alpha};
  }
}

}  // namespace engine
