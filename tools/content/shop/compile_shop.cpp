/*
 * Checks the shop's two JSON configurations and ships them. Ship reads a file, passes its text to
 * a checker and reports each fault that comes back; the checkers take only the text, so they can
 * run without a Build. CheckCatalogue stops early when the text does not parse or a bean is
 * missing, and otherwise collects faults without stopping at the first.
 */
#include "content/shop/compile_shop.h"

#include <fmt/format.h>

#include <cmath>
#include <set>

#include "content/base/files.h"
#include "content/build/build.h"
#include "core/const/asset_bundle.h"
#include "core/const/services.h"
#include "core/const/value.h"
#include "meta/bonus/daily_reward_mngr.h"
#include "meta/store/iap_beans.h"

namespace content {
namespace {

using namespace Const::Purchase;
using namespace QRN2::IAP;
using Faults = std::vector<std::string>;
using Type = IAPBean::Type;

constexpr const char* kNamedProducts[] = {SUPER_BUNDLE_ID,    MEGA_BUNDLE_ID,     BRILLIANT_BUNDLE_ID,
                                          ULTIMATE_BUNDLE_ID, SPECAIL_OFFER_ID,   SUPER_OFFER_ID,
                                          MEGA_OFFER_ID,      BRILLIANT_OFFER_ID, ULTIMATE_OFFER_ID};

/// In coins, with props at their price.
float WorthPerDollar(const IAPBean& bean) {
  const int worth = bean.coin + bean.hintFreeCount * Const::Value::HINT_COST +
                    bean.stickFreeCount * Const::Value::STICK_COST;
  return static_cast<float>(worth) / bean.price;
}

void CheckProduct(const IAPBean& bean, Type type, Faults& faults) {
  // Rounding to whole cents absorbs float error: 4.99 becomes 499, and the id must end in
  // "_usd_4_99"; 5.00 asks for "_usd_5_00".
  const long cents = std::lround(bean.price * 100);
  if (cents <= 0 || !bean.productId.ends_with(fmt::format("_usd_{}_{:02}", cents / 100, cents % 100))) {
    faults.push_back(bean.productId + ": the price does not match the id");
  }
  if (bean.type != type) faults.push_back(bean.productId + ": the type does not suit its place");
}

// Holds a list to its order: each entry must cost more than the one before and give more worth per
// dollar, so equal values are faults too. The first entry has nothing to be compared with, and an
// empty list passes.
template <class Bean>
void CheckLadder(const std::vector<std::shared_ptr<Bean>>& beans, Type type, Faults& faults) {
  const IAPBean* before = nullptr;
  for (const auto& bean : beans) {
    CheckProduct(*bean, type, faults);
    if (before && (bean->price <= before->price || WorthPerDollar(*bean) <= WorthPerDollar(*before))) {
      faults.push_back(bean->productId + ": must be dearer, and better value, than the one before");
    }
    before = bean.get();
  }
}

void CheckBonusFigures(const IAPBeans& beans, Faults& faults) {
  for (const auto& pack : beans.coin) {
    // The gain in worth per dollar over the first pack: 100 coins a dollar there and 125 here make
    // 25. The first pack itself must therefore state 0. An empty list never gets as far as
    // front().
    const long bonus = std::lround((WorthPerDollar(*pack) / WorthPerDollar(*beans.coin.front()) - 1) * 100);
    if (pack->bonusCount != bonus)
      faults.push_back(fmt::format("{}: the bonus is really {}%", pack->productId, bonus));
  }
}

void CheckOffer(const IAPOfferBean& offer, Faults& faults) {
  if (offer.showHour <= 0 || offer.cdHour < offer.showHour)
    faults.push_back(offer.productId + ": needs a window, and a cool-down that outlasts it");
  if (offer.originPrice <= offer.price)
    faults.push_back(offer.productId + ": the crossed-out price is no higher");
}

void CheckIdentities(const IAPBeans& beans, Faults& faults) {
  std::set<std::string> ids, firstWords;
  for (const auto& bean : beans.All()) {
    if (!ids.insert(bean->productId).second) faults.push_back(bean->productId + ": the id is used twice");
    // The cast is null for beans that are not offers, which need only a unique id here.
    const auto* offer = dynamic_cast<const IAPOfferBean*>(bean.get());
    if (!offer) continue;
    CheckOffer(*offer, faults);
    if (!firstWords.insert(offer->prefsKey()).second)
      faults.push_back(bean->productId + ": another offer's name begins with the same word");
  }
  // Runs after the loop above, when `ids` holds the whole catalogue.
  for (const char* id : kNamedProducts) {
    if (!ids.contains(id)) faults.push_back(std::string(id) + ": the game names it, and it is missing");
  }
}

void Ship(Build& build, const char* bundle, const std::string& asset, Faults (*check)(std::string_view)) {
  const std::filesystem::path file = build.root() / "config/shop" / (asset + ".json");
  const std::string text = ReadFile(file);
  for (const std::string& fault : check(text)) build.Report(file, fault);
  // The text goes out as it was read, not as the parser understood it.
  build.Shipped(bundle).AddText(asset, text);
}

}  // namespace

Faults CheckCatalogue(std::string_view text) {
  IAPBeans beans;
  try {
    beans = IAPBeans::Parse(text);
  } catch (const std::exception& error) {
    return {error.what()};
  }
  // The checks below dereference the beans, so a null one has to end the run here.
  if (std::ranges::count(beans.All(), nullptr) > 0)
    return {"spin, removeAds, boostoffer, aidoffer and startoffer are all needed"};

  Faults faults;
  CheckIdentities(beans, faults);
  CheckLadder(beans.coin, Type::Coin, faults);
  CheckLadder(beans.bundle, Type::Bundle, faults);
  CheckLadder(beans.offers, Type::Offer, faults);
  CheckBonusFigures(beans, faults);
  CheckProduct(*beans.spin, Type::Coin, faults);
  CheckProduct(*beans.removeAds, Type::RemoveAds, faults);
  CheckProduct(*beans.boostoffer, Type::BoostOffer, faults);
  CheckProduct(*beans.aidoffer, Type::AidOffer, faults);
  CheckProduct(*beans.startoffer, Type::StartOffer, faults);
  return faults;
}

// The spans must cover the days from 1 on without a gap or an overlap: after 1 to 7 the next must
// begin at 8.
Faults CheckDailyRewards(std::string_view text) {
  DailyRewardMngr table;
  if (!table.Parse(text) || table.groups().empty()) return {"not a table of daily rewards"};
  const auto isSound = [](const DailyRewardItem& choice) { return !choice.items.empty() && choice.rate > 0; };
  Faults faults;
  int nextDay = 1;
  for (const DailyRewardGroup& group : table.groups()) {
    const std::string days = fmt::format("days {} to {}", group.daySpanBegin, group.daySpanEnd);
    if (group.daySpanBegin != nextDay || group.daySpanEnd < nextDay)
      faults.push_back(days + ": must follow on from the span before");
    // all_of is true of an empty list, hence the separate test.
    if (group.items.empty() || !std::ranges::all_of(group.items, isSound))
      faults.push_back(days + ": every choice needs a reward and a rate");
    // Taken from this span even when it was faulty, so one gap does not make the later spans fail
    // too.
    nextDay = group.daySpanEnd + 1;
  }
  return faults;
}

void CompileShop(Build& build) {
  using namespace Const::AssetBundle;
  Ship(build, Path::IAP_CONFIG, Name::IAP_CONFIG, CheckCatalogue);
  Ship(build, Path::DAILYREWARD_CONFIG, Name::DAILYREWARD_CONFIG, CheckDailyRewards);
}

}  // namespace content
