#pragma once

#include "engine/time/date_time.h"
#include "meta/store/iap_bean.h"

namespace QRN2::IAP {

/// A product that is on sale for a while. It falls due when the player meets its rules, and from its showing
/// stays on sale for `showHour` hours or until it is bought.
class IAPOfferBean : public IAPBean {
 public:
  /// A rule of 0 or less is switched off.
  struct UnLock {
    /// The least level number, money paid, levels passed today and wrong words in the last level.
    int level = 0;
    float pay = 0;
    /// The most coins that the player may own.
    int coin = 0;
    int passLevel = 0;
    int lastFailCount = 0;
  };

  /// The crossed-out price.
  float originPrice = 0;
  /// Selects the value badge; there is none for 0 or less.
  int discount = 0;
  /// 0 or less is no limit.
  int maxShowCount = 0;
  int showHour = 0;
  /// The hours from one showing to the earliest next.
  int cdHour = 0;
  UnLock unlock;

  /// It has met its rules and waits to be shown.
  bool isShouldShowInGame = false;
  /// It is due whatever its rules say.
  bool isShouldForcePush = false;

  /// Reads the stored state.
  void Init();
  /// The first word of its name, under which that state is kept.
  std::string prefsKey() const { return name.substr(0, name.find(' ')); }
  engine::DateTime showTime() const { return _showTime; }
  /// Bought since its last showing.
  bool isBuy() const { return _isBuy; }
  int showCount() const { return _showCount; }

  /// Whether it is due. Once it has been, it stays so until it is shown.
  virtual bool ShouldShowInGame();
  virtual void OnShow();
  void OnBuy() override { set_isBuy(true); }
  void Reset() override;

  bool IsUnLock() const;
  bool IsCDFinish() const;
  /// The boost and the aid keep each other away, and neither is offered to a player who has its benefit.
  bool IsMutexed() const;

  engine::DateTime ShowEndTime() const { return _showTime.AddHours(showHour); }
  /// The time left on sale: negative once it is over, and none while the clock stands before the showing.
  engine::TimeSpan ContinueShowTime() const;
  bool IsContinueShow() const { return !_isBuy && ContinueShowTime() > engine::TimeSpan(); }
  /// Whether its sale ended, unused, between the last run and this one.
  bool IsLastChance() const;

  /// Negative when `a` is shown before `b`: the kinds from the highest down, each from its dearest.
  static int ShouldShowInGameOrder(const IAPOfferBean& a, const IAPOfferBean& b);

 private:
  std::string Key(const char* suffix) const { return "IAP" + prefsKey() + suffix; }
  void set_showTime(engine::DateTime time);
  void set_isBuy(bool bought);

  engine::DateTime _showTime = engine::DateTime::UnixEpoch();
  bool _isBuy = false;
  int _showCount = 0;
};

/// One of the general offers, of which no more than one is shown in a day.
class IAPOfferMutexBean : public IAPOfferBean {
 public:
  /// When any of them was last shown.
  static engine::DateTime lastShowTime();

  bool ShouldShowInGame() override;
  void OnShow() override;
  void Reset() override;
};

}  // namespace QRN2::IAP
