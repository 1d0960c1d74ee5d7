#pragma once

#include <string>

#include "engine/base/math.h"
#include "meta/store/iap_bean.h"

class WaitingMask;

/// What the screens that sell have in common.
namespace QRN2::IAP::Checkout {

/// The world positions from which the goods set off.
struct FlyStarts {
  engine::Vec2 coin, hint, stick;
};

/// "$4.99".
std::string PriceText(float price);

/// Starts the purchase behind `waitingMask`, or tells the player that it cannot start.
void Buy(const IAPBean* bean, WaitingMask& waitingMask);

/// Flies the goods to the coin bar and the level screen's prop buttons. They are the player's from this call
/// on, whether or not they land.
void Grant(const IAPBean& bean, const FlyStarts& from);

/// Starts or lengthens the time of half-price hints and sticks, if the product has any.
void GrantHalfPrice(const IAPBean& bean);

}  // namespace QRN2::IAP::Checkout
