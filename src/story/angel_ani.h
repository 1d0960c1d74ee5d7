#pragma once

#include <string>

#include "engine/scene/behaviour.h"

namespace engine {
class RigGraphic;
}

/// The angel of the tutorials and dialogs: plays her rig, which is on the same object, by type of animation.
class AngelAni : public engine::Behaviour {
 public:
  // clang-format off
  enum class AniType {
    None, Celebrate, Conjure, Greet, Grovel, Idle, Idle_Grovel, Idle_Sky, Idle_Stand, Introduce, Play, Pray,
    Stick1, Stick2, Smile, Sad
  };
  // clang-format on

  /// Empty for `None`.
  static std::string GetAniName(AniType aniType);

  /// Plays the first once and then the second in a loop; nothing when either is `None`.
  void PlayAnimation(AniType beforeAni, AniType loopAni);
  /// `onComplete` replaces any earlier one and runs once, when an animation next reaches its end.
  void PlayAnimation(AniType aniType, bool isLoop, engine::Callback<> onComplete = {});
  void ClearAnimation();

  engine::RigGraphic& graphic() const;
  engine::Object& transform() const { return object(); }

  void Validate() const override { graphic(); }
};
