#pragma once

#include "engine/rig/rig_player.h"
#include "engine/ui/graphic.h"

namespace engine {

/// Shows a rig and keeps it playing. The rig's origin is at the object's pivot, unless it is stretched.
class RigGraphic : public Graphic {
 public:
  /// Maps the frame that the rig was drawn in onto the object's rectangle.
  bool stretch = false;

  /// Animations, skins, speed and completion. The template's `animation` and `skin` are set before any
  /// `Awake`.
  RigPlayer& player() { return _player; }
  const RigPlayer& player() const { return _player; }

  const AssetPtr<RigData>& rig() const { return _rig; }
  /// Starts afresh, in the set-up pose.
  void set_rig(AssetPtr<RigData> rig);
  /// Plays on the first track.
  void Play(std::string_view animation, bool loop = false) { _player.SetAnimation(0, animation, loop); }

  Vec2 NaturalSize() const override;
  void Draw(Painter& painter, const Color& tint) override;
  void Describe(Fields& fields) override;
  void Validate() const override;

 protected:
  void OnAttached() override;

 private:
  void Animate() override;
  Affine RigToLocal() const;

  AssetPtr<RigData> _rig;
  std::string _animation, _skin;
  bool _loop = false;
  RigPlayer _player;
};

}  // namespace engine
