/*
 * Decides when a limited offer falls due, and keeps its showing time, purchase flag and show count
 * in the preferences under keys built from its name. Init has to run first to read them back.
 * ShouldShowInGame then tests the rules, OnShow starts both the sale and the wait for the next
 * showing, and ContinueShowTime and IsLastChance are worked out from that one showing time. The
 * general offers add a second time, shared among them, that limits them by day.
 */
#include "meta/offers/iap_offer_bean.h"

#include "core/records/player_data.h"
#include "engine/storage/prefs.h"
#include "engine/time/calendar.h"
#include "framework/time/date_util.h"
#include "meta/store/iap_manager.h"

namespace QRN2::IAP {
namespace {

using namespace engine;
namespace DateUtil = BaseFramework::DateUtil;

constexpr char kShowTimeSuffix[] = "ST";
constexpr char kIsBuySuffix[] = "ISB";
constexpr char kShowCountSuffix[] = "SC";
constexpr char kLastShowTimeKey[] = "IAPLST";

/// The boost is for a player who used more props than this in the last level.
constexpr int kPropsWithoutBoost = 2;
/// Up to this level a shortage of coins does not bring the start offer.
constexpr int kLastLevelWithoutStartOffer = 12;

DateTime ReadTime(std::string_view key) { return DateUtil::GetDateTime(Prefs::GetString(key)); }
void WriteTime(std::string_view key, DateTime time) { Prefs::SetString(key, DateUtil::GetDateString(time)); }

}  // namespace

void IAPOfferBean::Init() {
  _showTime = ReadTime(Key(kShowTimeSuffix));
  _isBuy = Prefs::GetBool(Key(kIsBuySuffix));
  // Brings a stored count that is negative or too large back into range before it is compared or
  // raised.
  _showCount = std::clamp(Prefs::GetInt(Key(kShowCountSuffix)), 0, StoredRange::kLargest);
}

void IAPOfferBean::set_showTime(DateTime time) {
  _showTime = time;
  WriteTime(Key(kShowTimeSuffix), time);
}

void IAPOfferBean::set_isBuy(bool bought) {
  _isBuy = bought;
  Prefs::SetBool(Key(kIsBuySuffix), bought);
}

bool IAPOfferBean::ShouldShowInGame() {
  // An offer that is forced or already due skips the count, unlock and waiting rules, but not the
  // mutual exclusion.
  if ((isShouldForcePush || isShouldShowInGame) && !IsMutexed()) return true;
  if (maxShowCount > 0 && _showCount >= maxShowCount) return false;
  if (!IsUnLock() || !IsCDFinish() || IsMutexed()) return false;
  // Remembered, because the counters behind the rules, such as those of the last level, may change
  // before the offer is shown.
  isShouldShowInGame = true;
  return true;
}

void IAPOfferBean::OnShow() {
  set_showTime(Calendar::Now());
  set_isBuy(false);
  Prefs::SetInt(Key(kShowCountSuffix), ++_showCount);
  isShouldShowInGame = false;
}

void IAPOfferBean::Reset() {
  set_showTime(DateUtil::defaultDateTime);
  set_isBuy(false);
  _showCount = 0;
}

// The boost ignores the unlock rules and looks at props alone: 2 hints and 1 stick make 3 and
// pass, 2 in all do not.
bool IAPOfferBean::IsUnLock() const {
  const LevelInfo& levels = PlayerData::levelInfo();
  if (type == Type::BoostOffer)
    return levels.lastLevelHintCount + levels.lastLevelStickCount > kPropsWithoutBoost;

  const CoinInfo& coins = PlayerData::coinInfo();
  const int level = levels.unlockIndex() + 1;
  const bool isFarEnough = level >= unlock.level;
  const bool isShortOfCoins = unlock.coin <= 0 || coins.coin() <= unlock.coin;
  const bool restHolds = coins.userPay() >= unlock.pay && levels.lastLevelFailCount >= unlock.lastFailCount &&
                         levels.passLevelCountToday() >= unlock.passLevel;
  // Either condition will do here: with a level rule of 20 and a coin rule of 100, a player with
  // 80 coins qualifies from level 13, one with 500 from level 20.
  if (type == Type::StartOffer)
    return restHolds && (isFarEnough || (isShortOfCoins && level > kLastLevelWithoutStartOffer));
  return restHolds && isFarEnough && isShortOfCoins;
}

// Counted from the showing, not from the end of the sale: with 24 hours, an offer shown on Monday
// at 10:00 may return on Tuesday at 10:00.
bool IAPOfferBean::IsCDFinish() const { return _showTime.AddHours(cdHour) <= Calendar::Now(); }

bool IAPOfferBean::IsMutexed() const {
  const IAPManager& manager = IAPManager::instance();
  HintProps& hint = PlayerData::proposInfo().hint;
  if (type == Type::BoostOffer) return manager.IsShopBeansContain(Type::AidOffer) || hint.IsInBuff();
  if (type == Type::AidOffer)
    return manager.IsShopBeansContain(Type::BoostOffer) || hint.IsInBuff() || hint.IsCostHalve();
  return false;
}

TimeSpan IAPOfferBean::ContinueShowTime() const {
  const DateTime now = Calendar::Now();
  // With the clock set back before the showing, the subtraction would give more than the full sale
  // time, so nothing is left instead.
  return now < _showTime ? TimeSpan() : ShowEndTime() - now;
}

// The end must fall strictly between the two times: a sale ending at 14:00 counts if the earlier
// play time is 13:00 and the login 18:00.
bool IAPOfferBean::IsLastChance() const {
  const TimeInfo& times = PlayerData::timeInfo();
  const bool wasShown = _showTime > DateUtil::defaultDateTime;
  return wasShown && !_isBuy && ShowEndTime() > times.preLastPlayTime() &&
         ShowEndTime() < times.lastLoginTime();
}

int IAPOfferBean::ShouldShowInGameOrder(const IAPOfferBean& a, const IAPOfferBean& b) {
  // The operands are swapped to turn the order of CompareTo round.
  if (a.type == b.type) return b.CompareTo(a);
  return a.type > b.type ? -1 : 1;
}

DateTime IAPOfferMutexBean::lastShowTime() { return ReadTime(kLastShowTimeKey); }

bool IAPOfferMutexBean::ShouldShowInGame() {
  // The day is tested first, so even a forced general offer waits when another was shown today.
  return !DateUtil::IsToday(lastShowTime()) && IAPOfferBean::ShouldShowInGame();
}

void IAPOfferMutexBean::OnShow() {
  // The base call must come first, as it sets the showing time that is then stored for all general
  // offers.
  IAPOfferBean::OnShow();
  WriteTime(kLastShowTimeKey, showTime());
}

void IAPOfferMutexBean::Reset() {
  IAPOfferBean::Reset();
  WriteTime(kLastShowTimeKey, showTime());
}

}  // namespace QRN2::IAP
