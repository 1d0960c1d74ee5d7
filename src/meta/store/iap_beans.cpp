/*
 * Builds the catalogue's products from JSON text. Parse looks up each section by its key and
 * passes it to the Fill overload for the field's type: a pointer gets a new bean, a list gets one
 * bean per element, and a bean has its fields read one by one, those of its base first. An absent
 * or null key leaves the default in place, while a value that cannot be converted throws out of
 * Parse.
 */
#include "meta/store/iap_beans.h"

#include <nlohmann/json.hpp>
#include <span>

#include "services/abtest/json_extension.h"

namespace QRN2::IAP {
namespace {

using nlohmann::json;

// Must keep the order of IAPBean::Type, because a name's position is cast to the enumerator:
// "Bundle" is at 2, the value of Type::Bundle.
constexpr std::string_view kTypeNames[] = {"Coin",       "RemoveAds", "Bundle",    "Offer",
                                           "BoostOffer", "AidOffer",  "StartOffer"};
constexpr std::string_view kBadgeNames[] = {"None", "Hot", "Best"};

const json* Find(const json& object, const char* key) {
  // get_ref throws when `object` is not a JSON object, so a misshapen section fails here instead
  // of reading as empty.
  const auto& members = object.get_ref<const json::object_t&>();
  const auto found = members.find(key);
  return found == members.end() || found->second.is_null() ? nullptr : &found->second;
}

template <class T>
void Read(const json& object, const char* key, T& field) {
  if (const json* value = Find(object, key)) value->get_to(field);
}

/// An enumerator is written as its number or its name.
template <class Enum>
void Read(const json& object, const char* key, Enum& field, std::span<const std::string_view> names) {
  const json* value = Find(object, key);
  if (!value) return;
  const std::ptrdiff_t number = value->is_string()
                                    ? std::ranges::find(names, value->get<std::string>()) - names.begin()
                                    : value->get<std::ptrdiff_t>();
  // A name that is not found comes out as the size of the list, 7 for kTypeNames, so this one
  // check rejects both unknown names and numbers out of range before the cast.
  if (number < 0 || number >= std::ssize(names))
    throw std::invalid_argument("no such " + std::string(key) + ": " + value->dump());
  field = static_cast<Enum>(number);
}

void Fill(const json& object, IAPBean& bean) {
  Read(object, "productId", bean.productId);
  Read(object, "name", bean.name);
  Read(object, "index", bean.index);
  Read(object, "type", bean.type, kTypeNames);
  Read(object, "coin", bean.coin);
  Read(object, "price", bean.price);
  Read(object, "hintFreeCount", bean.hintFreeCount);
  Read(object, "stickFreeCount", bean.stickFreeCount);
  Read(object, "propsCostHalveHour", bean.propsCostHalveHour);
}

void Fill(const json& object, IAPCoinBean& pack) {
  // The cast picks the overload for the base; without it this function would call itself without
  // end.
  Fill(object, static_cast<IAPBean&>(pack));
  Read(object, "bonusCount", pack.bonusCount);
  Read(object, "hbType", pack.hbType, kBadgeNames);
}

void Fill(const json& object, IAPOfferBean::UnLock& rules) {
  Read(object, "level", rules.level);
  Read(object, "pay", rules.pay);
  Read(object, "coin", rules.coin);
  Read(object, "passLevel", rules.passLevel);
  Read(object, "lastFailCount", rules.lastFailCount);
}

void Fill(const json& object, IAPOfferBean& offer) {
  Fill(object, static_cast<IAPBean&>(offer));
  Read(object, "originPrice", offer.originPrice);
  Read(object, "discount", offer.discount);
  Read(object, "maxShowCount", offer.maxShowCount);
  Read(object, "showHour", offer.showHour);
  Read(object, "cdHour", offer.cdHour);
  if (const json* rules = Find(object, "unlock")) Fill(*rules, offer.unlock);
}

template <class Bean>
void Fill(const json& object, std::shared_ptr<Bean>& bean) {
  // The field's declared type decides what is built, not the "type" value in the JSON.
  bean = std::make_shared<Bean>();
  Fill(object, *bean);
}

template <class Bean>
void Fill(const json& array, std::vector<std::shared_ptr<Bean>>& beans) {
  // emplace_back adds a null pointer, which Fill then replaces with a new bean.
  for (const json& each : array.get_ref<const json::array_t&>()) Fill(each, beans.emplace_back());
}

}  // namespace

IAPBeans IAPBeans::Parse(std::string_view text) {
  const JObject file = ABTest::JsonExtension::Parse(text);
  const auto read = [&](const char* key, auto& field) {
    if (const json* value = Find(*file, key)) Fill(*value, field);
  };
  IAPBeans beans;
  read("spin", beans.spin);
  read("removeAds", beans.removeAds);
  read("coin", beans.coin);
  read("bundle", beans.bundle);
  read("offers", beans.offers);
  read("boostoffer", beans.boostoffer);
  read("aidoffer", beans.aidoffer);
  read("startoffer", beans.startoffer);
  return beans;
}

std::vector<std::shared_ptr<IAPBean>> IAPBeans::All() const {
  std::vector<std::shared_ptr<IAPBean>> all(coin.begin(), coin.end());
  all.insert(all.end(), bundle.begin(), bundle.end());
  all.insert(all.end(), offers.begin(), offers.end());
  // Null pointers go in too; IAPManager::InitIapBeans relies on meeting them to reject an
  // incomplete catalogue.
  all.insert(all.end(), {removeAds, spin, boostoffer, aidoffer, startoffer});
  return all;
}

}  // namespace QRN2::IAP
