#pragma once

#include "engine/scene/behaviour.h"
#include "meta/store/iap_bean.h"

namespace engine {
class Text;
}

namespace QRN2::IAP {

/// Writes what a product holds into whichever of these texts its template has. The parent of a count is
/// hidden when there is none of that thing.
class GoodsView : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> titleText, coinText, hintText, stickText, halfPriceText;

  void Show(const IAPBean& bean);

  void Describe(engine::Fields& fields) override;
};

/// The art variant that a product's `index` selects; the nearest one for an index beyond them.
template <class Variant>
const Variant& VariantOf(const IAPBean& bean, const std::vector<Variant>& variants) {
  return variants.at(std::clamp<std::ptrdiff_t>(bean.index, 0, std::ssize(variants) - 1));
}

}  // namespace QRN2::IAP
