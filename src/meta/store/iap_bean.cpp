/*
 * Gives a product its name in analytics and its place in the shop.
 */
#include "meta/store/iap_bean.h"

#include <cctype>

namespace QRN2::IAP {

std::string IAPBean::analyName() const {
  std::string result = name;
  for (char& each : result)
    each = each == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(each)));
  return result;
}

int IAPBean::CompareTo(const IAPBean& other) const {
  if (type == other.type) return (price > other.price) - (price < other.price);
  if (type == Type::BoostOffer) return -1;
  if (other.type == Type::BoostOffer) return 1;
  // The later enumerator goes first: a Bundle (2) against a Coin pack (0) gives -1.
  return type > other.type ? -1 : 1;
}

}  // namespace QRN2::IAP
