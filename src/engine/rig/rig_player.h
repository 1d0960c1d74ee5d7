#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/base/signal.h"
#include "engine/rig/rig_data.h"

namespace engine {

/// Plays a rig's animations and holds its pose.
///
/// Each track plays one animation at a time; where two tracks key the same thing the higher wins, and what
/// none keys is in its set-up pose. An animation that has ended holds its last frame. One that takes over
/// from another cross-fades from the pose on screen. An unknown animation or skin is a fault and changes
/// nothing.
class RigPlayer {
 public:
  static constexpr int kTrackCount = 4;
  static constexpr float kCrossFadeSeconds = 0.15f;

  /// Raised with the animation's name each time one reaches its end, so once a cycle when it loops.
  Signal<std::string_view> onComplete;

  const AssetPtr<RigData>& data() const { return _data; }
  /// Starts afresh with this rig: no animations, the set-up pose, the first skin. Listeners stay.
  void Reset(AssetPtr<RigData> data);

  /// Plays at once, dropping whatever the track had queued.
  void SetAnimation(int track, std::string_view name, bool loop);
  /// Plays when those before it on the track have ended (one that loops: at the end of its cycle).
  void AddAnimation(int track, std::string_view name, bool loop);
  /// Stops animating and leaves the pose as it is.
  void ClearTracks();
  void SetToSetupPose();
  void SetSkin(std::string_view name);

  /// The name of the track's animation, or "".
  std::string_view CurrentAnimation(int track = 0) const;

  float timeScale() const { return _timeScale; }
  void set_timeScale(float scale) { _timeScale = scale; }

  /// Moves time on and then raises `onComplete`. True if the pose may have changed.
  bool Advance(float seconds);

  /// Calls `draw(piece, transform, alpha)` for each piece that shows, back to front.
  template <class Draw>
  void ForEachPiece(Draw draw) const {
    if (!_data) return;
    for (const RigData::Piece& piece : _data->pieces()) {
      const Placement& bone = _placements[piece.bone];
      if (bone.alpha > 0 && (piece.skin == RigData::kNone || piece.skin == _skin)) {
        draw(piece, bone.transform, bone.alpha);
      }
    }
  }

 private:
  struct Entry {
    const RigAnimation* animation = nullptr;
    bool loop = false;
  };

  struct Track {
    Entry current;
    std::vector<Entry> queue;
    float time = 0;
    bool begun = false;  ///< Time has passed since it was last empty, so its pose has been seen.

    bool running() const {
      return current.animation && (time < current.animation->duration || !queue.empty());
    }
  };

  struct Placement {
    Affine transform;
    float alpha = 1;
  };

  const RigAnimation* Find(std::string_view name) const;
  void Start(Track& track, Entry entry, float time);
  const RigAnimation* AdvanceTrack(Track& track, float seconds);
  void ResetPose();
  void ApplyTracks();
  void PlaceBones();

  AssetPtr<RigData> _data;
  std::array<Track, kTrackCount> _tracks;
  std::vector<BonePose> _pose;
  std::vector<BonePose> _fadingFrom;
  std::vector<Placement> _placements;
  float _fadeSecondsLeft = 0;
  double _clock = 0;
  float _timeScale = 1;
  int _skin = 0;
};

}  // namespace engine
