/*
 * Plays the angel's animations by turning an AniType into the rig's animation name and handing it
 * to the graphic on the same object.
 */
#include "story/angel_ani.h"

#include <array>

#include "engine/rig/rig_graphic.h"

namespace {

// In the order of AniType, whose value is the index: Grovel is 4 and finds "grovel". A new type
// needs its name at the same place.
constexpr std::array kAniNames{
    "",           "celebrate", "conjure", "greet", "grovel", "idle",   "idle_grovel", "idle_sky",
    "idle_stand", "introduce", "play",    "pray",  "stick1", "stick2", "smile",       "sad"};

}  // namespace

std::string AngelAni::GetAniName(AniType aniType) {
  return aniType == AniType::None ? "" : std::string("ani_angel_") + kAniNames.at(static_cast<int>(aniType));
}

void AngelAni::PlayAnimation(AniType beforeAni, AniType loopAni) {
  if (beforeAni == AniType::None || loopAni == AniType::None) return;
  graphic().Play(GetAniName(beforeAni));
  graphic().player().AddAnimation(0, GetAniName(loopAni), true);
}

void AngelAni::PlayAnimation(AniType aniType, bool isLoop, engine::Callback<> onComplete) {
  if (aniType == AniType::None) return;
  graphic().Play(GetAniName(aniType), isLoop);
  // Cleared even when no callback is given, or the one of an earlier animation would run at the
  // end of this one.
  graphic().player().onComplete.Clear();
  if (!onComplete) return;
  graphic().player().onComplete.Add(this, [this, onComplete](std::string_view) {
    // Cleared before the callback runs, because that may start another animation with a callback
    // of its own, which a later clear would remove.
    graphic().player().onComplete.Clear();
    onComplete();
  });
}

void AngelAni::ClearAnimation() { graphic().set_rig(graphic().rig()); }

engine::RigGraphic& AngelAni::graphic() const {
  auto* rig = object().GetComponent<engine::RigGraphic>();
  if (!rig) engine::ThrowMissingComponent(object(), typeid(engine::RigGraphic));
  return *rig;
}
