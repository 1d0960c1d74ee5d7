/*
 * Sends the coins of a group along one shared path, each `interval` after the one before, with the
 * trail leaving at once. With 5 coins, a time of 1 and an interval of 0.1, the last coin lands
 * after 1.4.
 */
#include "core/coins/coin_fly_group.h"

#include "core/const/asset_bundle.h"
#include "engine/tween/tweens.h"
#include "ui/audio/sound_manager.h"

using namespace engine;

void CoinFly::Fly(const std::vector<Vec2>& path, float time, float delay, Callback<> finish, bool autoReset) {
  const auto land = [this, finish, autoReset] {
    if (autoReset) Reset();
    finish();
  };
  object().set_position(path.front());
  tween::Path(object(), path, time)
      .SetEase(Ease::InQuad)
      .SetDelay(delay)
      .OnStart({this, [this] { object().SetActive(true); }})
      .OnComplete({this, land});
}

void CoinFly::Reset() {
  object().set_localPosition(Vec2(0));
  object().SetActive(false);
}

void CoinFlyGroup::Play(const std::vector<Vec2>& path, float time, float interval, Callback<> finish) {
  const auto end = [this, finish] {
    // The trail flew without `autoReset`, so it stays at the path's end until this reset, which
    // comes before the group goes back for reuse.
    coinFlyEff->Reset();
    Dispose();
    finish();
  };
  coinFlyEff->Fly(path, time, 0, {}, false);
  for (std::size_t i = 0; i < coinFlies.size(); ++i) {
    Callback<> onLanding;
    if (i == 0) onLanding = [] { SoundManager::instance().Play(Const::AssetBundle::Name::SOUND_GEMS); };
    if (i + 1 == coinFlies.size()) onLanding = {this, end};
    coinFlies[i]->Fly(path, time, interval * i, onLanding, true);
  }
}
