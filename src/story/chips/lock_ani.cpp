#include "story/chips/lock_ani.h"

void LockAni::Clear() {
  engine::RigPlayer& player = skeletonGraphic->player();
  player.ClearTracks();
  player.SetToSetupPose();
  object().SetActive(true);
}

void LockAni::Unlock(engine::Callback<> finish) {
  engine::RigPlayer& player = skeletonGraphic->player();
  player.SetAnimation(0, aniName, false);
  player.onComplete.Remove(this);
  player.onComplete.Add(this, [this, finish](std::string_view) {
    finish();
    object().SetActive(false);
  });
}
