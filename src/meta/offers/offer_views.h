#pragma once

#include "engine/scene/behaviour.h"
#include "meta/offers/iap_offer_bean.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace QRN2::IAP {

/// Shows on a text how long an offer stays on sale, and never less than nothing.
class OfferCountdown : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> text;

  /// False when no time is left. The text is written only when its second changes.
  bool Write(const IAPOfferBean& offer);

  void Describe(engine::Fields& fields) override;

 private:
  std::optional<std::int64_t> _writtenSeconds;
};

/// The seal that says how many times its price an offer is worth.
class ValueBadge : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> image;
  engine::Ref<engine::Text> text;
  /// For twice the value, and for more.
  std::vector<engine::AssetPtr<engine::Sprite>> sprites;

  void Show(const IAPOfferBean& offer);

  void Describe(engine::Fields& fields) override;
};

}  // namespace QRN2::IAP
