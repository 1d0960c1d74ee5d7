#pragma once

#include "core/rewards/reward_bean.h"
#include "meta/store/iap_listener.h"
#include "ui/dialogs/base_dialog.h"

namespace engine {
class Button;
class RigGraphic;
class Text;
}  // namespace engine
class SpinH;
class WaitingMask;

/// The lucky spin inside a level. Its reel stops on coins, which a video multiplies; on a hint or a stick for
/// a video; or on the offer of a coin pack.
class GameLuckySpinDialog : public BaseDialog {
 public:
  /// Also the close button's action. Coins that have been won are claimed by it, not lost.
  void OnBackClick() override;
  void Describe(engine::Fields& fields) override;

 private:
  /// `Waiting` is for the reel to stop, a video to end or coins to land: the player can do nothing.
  enum class Stage { Turning, Result, Waiting };
  struct VideoProp;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void ShowResult();
  void ShowCoins();
  void ShowVideoProp(const VideoProp& prop, engine::Object& panel);
  void ShowPack();
  void SetStage(Stage stage);

  void OnClaim();
  void OnClaimWithVideo();
  void OnBuy();
  bool OnPurchaseSuccess(const QRN2::IAP::IAPBean& pack);
  bool OnPurchaseFailed(const QRN2::IAP::IAPBean& pack, const QRN2::IAP::PurchaseFailureReason& reason);
  void WatchFor(const VideoProp& prop);
  engine::Routine Multiply();
  void PayAndClose(int coins, std::string from);

  engine::Ref<engine::Object> _reelPanel, _itemTemplate, _resultPanel;
  engine::Ref<engine::Object> _coinResult, _hintResult, _stickResult, _rechargeResult;
  engine::Ref<engine::Object> _coinImage, _coinFlyStart, _hintFlyStart, _stickFlyStart;
  engine::Ref<SpinH> _spin;
  engine::Ref<engine::RigGraphic> _coinAnimation;
  /// For a prize of 20 coins, of 40, and of any other number.
  std::vector<std::string> _animationName;
  engine::Ref<engine::Text> _coinText, _claimVideoText, _packText, _priceText;
  engine::Ref<engine::Button> _claimBtn, _claimVideoBtn, _buyBtn;
  engine::Ref<WaitingMask> _waitingMask;

  RewardPtr _spinReward;
  Stage _stage = Stage::Turning;
};
