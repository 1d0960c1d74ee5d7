#pragma once

#include <optional>
#include <queue>
#include <string>

#include "core/rewards/reward_cache.h"
#include "engine/scene/behaviour.h"

class MoveView;

/// The coin bar at the top of the screens: where rewards land, and the way into the shop.
class CoinPanel : public engine::Behaviour {
 public:
  engine::Ref<MoveView> moveView;
  /// Shows while an offer runs.
  engine::Ref<engine::Object> saleLabel;

  /// Where flights end: the bar's coin as it stands when the bar is in.
  engine::Vec2 flyEndPosition() const;

  /// Slides the bar in.
  void Display(engine::Callback<> finish = {});
  /// Queues a flight, and keeps the bar in and above the dialogs until it has landed.
  void CoinFly(PendingReward reward, std::string from, engine::Callback<> finish);
  /// Credits the oldest flight.
  void OnFlyFinish();
  void OnClick();

  /// Whether the bar stays in that scene, by default the current one.
  static bool ShowInCurrentScene(std::optional<std::string_view> name = {});

  void Describe(engine::Fields& fields) override;

 private:
  struct FlyInfo {
    PendingReward reward;
    std::string from;
    engine::Callback<> flyFinishAction;
  };

  void Awake() override;
  void OnSceneChanged(const std::string& lastScene, const std::string& nextScene);
  void Rest();
  bool IsIn() const;

  engine::Ref<engine::Object> _emptyPosition;
  /// From the sliding panel's parent.
  engine::Vec2 _restingOffset{0};
  std::queue<FlyInfo> _flights;
  /// The callers of `Display` who wait for the bar to be in.
  engine::Signal<> _onDisplayed;
};
