/*
 * Moves a dialog's rewards through the caches: `PutAside` records them as owed, and `Claim` takes
 * them out again and pays them as their pictures land. Minutes of half price have no picture and
 * land immediately. `PutAside` has to come first, because a cache sends off no more than is
 * waiting in it.
 */
#include "core/rewards/reward_claim.h"

#include "core/coins/coin_panel_manager.h"
#include "core/const/analytics.h"
#include "core/home/loading_controller.h"
#include "core/records/player_data.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "framework/event_manager.h"
#include "level/props/props_button.h"
#include "ui/widgets/fly.h"

namespace RewardClaim {
namespace {

using namespace engine;

constexpr float kJumpHeight = 2;
constexpr float kFlightSeconds = 1.5f;
constexpr float kTrailDelay = 0.1f;
constexpr float kFadeSeconds = 0.2f;

Vec2 TargetOf(const AbsProps& props) {
  // The home screen is tested first, as its level button stands in for the props' own buttons
  // there. With neither present the flight goes to the origin, and the reward still lands.
  if (const LoadingController* home = LoadingController::GetInstance())
    return home->lvContentGo->worldBounds().center();
  const PropsButton* button = PropsButton::Of(props);
  return button ? button->object().worldBounds().center() : Vec2(0);
}

void FlyProps(AbsProps& props, int count, const Object& source, const Object& trail,
              std::string_view reason) {
  if (count <= 0) return;
  // Taken before the flight starts, so the amount is marked as in flight. The reason is copied
  // into a string because the callback runs after the caller's view may have gone.
  const auto land = [uses = props.freeCache.Take(count), from = std::string(reason)] { uses.Land(from); };
  FlyRewardTo(source, trail, TargetOf(props), {&props, land});
}

}  // namespace

void PutAside(const Rewards& rewards) {
  PropsInfo& props = PlayerData::proposInfo();
  // Zero amounts are passed on here, while `Claim` skips the flight for them.
  PlayerData::coinInfo().CacheCoin(rewards.gem);
  props.hint.CacheFreeCount(rewards.hint);
  props.stick.CacheFreeCount(rewards.stick);
  props.hint.CacheCostHalveTime(rewards.hintHalfTime);
  props.stick.CacheCostHalveTime(rewards.stickHalfTime);
}

void Claim(const Rewards& rewards, const Sources& from, std::string_view propsReason) {
  PropsInfo& props = PlayerData::proposInfo();
  if (rewards.gem > 0) {
    CoinPanelManager::instance().AddCoinFromCache(rewards.gem, from.coin.position(),
                                                  Const::Analytics::ACT_GEMS_EARN::REWARD_DAILY);
  }
  FlyProps(props.hint, rewards.hint, from.hint, from.trail, propsReason);
  FlyProps(props.stick, rewards.stick, from.stick, from.trail, propsReason);
  // Sent as the flight sets off, so the free sticks may not be counted yet.
  if (rewards.stick > 0) BaseFramework::EventManager::instance().DispatchEvent(StickEvent());
  // Taking 0 is harmless, since landing an amount of 0 pays nothing.
  props.hint.costHalveCache.Take(rewards.hintHalfTime).Land();
  props.stick.costHalveCache.Take(rewards.stickHalfTime).Land();
}

void FlyRewardTo(const Object& source, const Object& trail, Vec2 target, Callback<> onComplete) {
  // Filled by the call below, and needed afterwards as the parent of the trail and for its image.
  Ref<Object> copy;
  const Sequence flight = FlyMoveHelper::FlyACopyToTarget(source, copy, target, kJumpHeight, kFlightSeconds,
                                                          std::move(onComplete));
  // As a child of the copy, the trail moves along with it. It stays hidden until 0.1 seconds into
  // the flight.
  Object& sparks = Instantiate(trail, copy.get());
  sparks.SetActive(false);
  // The fade starts at 1.3 seconds and takes 0.2, so it ends with the flight at 1.5.
  flight.InsertCallback(kTrailDelay, {&sparks, [&sparks] { sparks.SetActive(true); }})
      .Insert(kFlightSeconds - kFadeSeconds, tween::Fade(*copy->GetComponent<Image>(), 0, kFadeSeconds));
}

}  // namespace RewardClaim
