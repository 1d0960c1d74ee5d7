/*
 * Loads the coin bar once and pays rewards through it. `AddCoinSafe` puts the coins in the cache
 * and `AddCoinFromCache` takes them out as a pending reward, which the bar credits when the flying
 * group reports its landing. Without a bar or a group template the reward is credited before the
 * call returns.
 */
#include "core/coins/coin_panel_manager.h"

#include "core/coins/coin_fly_group.h"
#include "core/coins/coin_panel.h"
#include "core/const/asset_bundle.h"
#include "core/records/player_data.h"
#include "engine/scene/template.h"
#include "framework/extensions/line_util.h"
#include "framework/pools/pool_helper.h"
#include "resources/asset_bundle_manager.h"

using namespace BaseFramework;
using namespace engine;

namespace {

constexpr int kPathPoints = 20;
constexpr float kFlightSeconds = 1;
constexpr float kStaggerSeconds = 0.1f;

}  // namespace

void CoinPanelManager::Init(Callback<bool> OnComplete) {
  if (_coinPanel) return OnComplete(true);
  const auto build = [this, OnComplete](const AssetPtr<Template>& bar) {
    // Two calls to `Init` can both be loading, so the test is made again here and the later one
    // uses the bar already built.
    if (bar && !_coinPanel) Guarded([&] { _coinPanel = bar->Instantiate<CoinPanel>(&object()); });
    OnComplete(static_cast<bool>(_coinPanel));
  };
  AssetBundleManager::instance().LoadAssetAsync<Template>(
      Const::AssetBundle::Path::COMMON, Const::AssetBundle::Name::COIN_PANEL, {}, {this, build}, true);
}

CoinPanel* CoinPanelManager::coinPanel() const { return _coinPanel.get(); }

void CoinPanelManager::AddCoinSafe(int reward, Vec2 startPosition, std::string from, Callback<> finish) {
  PlayerData::coinInfo().CacheCoin(reward);
  AddCoinFromCache(reward, startPosition, std::move(from), std::move(finish));
}

void CoinPanelManager::AddCoinFromCache(int flushNum, Vec2 startPosition, std::string from,
                                        Callback<> finish) {
  const PendingReward reward =
      PlayerData::coinInfo().cache.Take(flushNum, RewardCache::Flight::OutlivesScene);
  if (!_coinPanel || !flyGroupTemplate) {
    reward.Land(from);
    return finish();
  }
  const Vec2 end = _coinPanel->flyEndPosition();
  // Queued before the group starts, so that `OnFlyFinish` finds the entry when the last coin
  // lands.
  _coinPanel->CoinFly(reward, std::move(from), std::move(finish));

  CoinFlyGroup& group = PoolHelper::Create(*flyGroupTemplate);
  group.object().SetParent(&object());
  group.object().set_localScale(_coinPanel->object().localScale());
  group.object().SetActive(true);
  // The middle point has the end's x and the start's y: from (0, 0) to (4, 6) it is (4, 0).
  group.Play(LineUtil::GetBeizerList(startPosition, {end.x, startPosition.y}, end, kPathPoints),
             kFlightSeconds, kStaggerSeconds, {_coinPanel.get(), &CoinPanel::OnFlyFinish});
}

void CoinPanelManager::Describe(Fields& fields) { fields("flyGroupTemplate", flyGroupTemplate); }
