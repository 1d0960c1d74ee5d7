#pragma once

namespace QRN2::Shop {

/// What is on sale has changed.
struct ShopEvent {};

}  // namespace QRN2::Shop
