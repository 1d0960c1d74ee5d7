/*
 * Adds the banner, the full-screen ad and the purchase sheet to the component registry.
 */
#include "host/components.h"

#include "engine/scene/component_registry.h"
#include "host/ads/sample_ad.h"
#include "host/store/purchase_sheet.h"

namespace host {

void RegisterComponents() { engine::ComponentRegistry::Add<BannerAd, FullScreenAd, PurchaseSheet>(); }

}  // namespace host
