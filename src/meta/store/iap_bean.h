#pragma once

#include <string>

namespace QRN2::IAP {

/// A product of the catalogue.
class IAPBean {
 public:
  enum class Type { Coin, RemoveAds, Bundle, Offer, BoostOffer, AidOffer, StartOffer };

  std::string productId;
  std::string name;
  /// Which of a view's pictures stands for it.
  int index = 0;
  Type type = Type::Coin;
  int coin = 0;
  /// In US dollars.
  float price = 0;
  int hintFreeCount = 0;
  int stickFreeCount = 0;
  /// Hours of half-price props.
  int propsCostHalveHour = 0;

  virtual ~IAPBean() = default;

  /// "Super Bundle" is "super_bundle".
  std::string analyName() const;

  /// Negative when this stands before `other` in the shop: the boost offer, then the kinds from the highest
  /// down, each from its cheapest.
  virtual int CompareTo(const IAPBean& other) const;
  virtual bool Equals(const IAPBean* other) const { return other && other->productId == productId; }
  virtual void OnBuy() {}
  virtual void Reset() {}
};

/// A pack of coins.
class IAPCoinBean : public IAPBean {
 public:
  enum class HBType { None, Hot, Best };

  /// How many more coins it holds for the money than the smallest pack, in per cent.
  int bonusCount = 0;
  HBType hbType = HBType::None;
};

}  // namespace QRN2::IAP
