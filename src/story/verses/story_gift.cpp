/*
 * Plays the opening of a gift and lifts a coin badge out of it. Open resets the badge, so it comes
 * before CountUp, which the owner calls with the amount when it wants the number to run. Hide
 * takes away the badge only and leaves the gift standing.
 */
#include "story/verses/story_gift.h"

#include "core/const/asset_bundle.h"
#include "engine/rig/rig_graphic.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "framework/text/format.h"
#include "ui/audio/sound_manager.h"

using namespace engine;

namespace {

constexpr float kLidSeconds = 0.4f, kRiseSeconds = 0.6f, kRingDelay = 0.26f, kCountSeconds = 1;

}  // namespace

Routine StoryGift::Open() {
  coinCountText->SetText("+0");
  // Active but scaled to nothing, the badge stays unseen until the lid is open.
  coinReward->set_localScale(0);
  coinReward->SetActive(true);
  giftAnimation->object().SetActive(true);
  giftAnimation->player().SetAnimation(0, giftAnimationName1, false);
  giftAnimation->player().AddAnimation(0, giftAnimationName2, true);
  co_await Seconds(kLidSeconds);

  // The resting place has to be read before the badge is moved onto the gift, as it is the target
  // of the move.
  const Vec2 place = coinReward->position();
  coinReward->set_position(giftAnimation->object().position());
  tween::Move(*coinReward, place, kRiseSeconds);
  tween::Scale(*coinReward, 1, kRiseSeconds);
  // The tweens are not awaited: the routine ends after 0.26 of their 0.6 seconds, and the badge is
  // still rising when the caller goes on.
  co_await Seconds(kRingDelay);
  SoundManager::instance().Play(Const::AssetBundle::Name::SOUND_GEMS);
}

void StoryGift::CountUp(int coins) {
  const auto show = [this](int count) { coinCountText->SetText(BaseFramework::Format("+{0}", count)); };
  tween::Count(this, 0, coins, kCountSeconds, show);
}

void StoryGift::Hide() { coinReward->SetActive(false); }

void StoryGift::Describe(Fields& fields) {
  fields("giftAnimation", giftAnimation);
  fields("giftAnimationName1", giftAnimationName1)("giftAnimationName2", giftAnimationName2);
  fields("coinReward", coinReward)("coinFlyStart", coinFlyStart)("coinCountText", coinCountText);
}
