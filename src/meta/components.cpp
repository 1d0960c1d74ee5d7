/*
 * Enters the economy's view classes in the engine's component registry, passing them as template
 * arguments in one function. The grouping into several calls follows the features and carries no
 * meaning of its own.
 */
#include "meta/components.h"

#include "engine/scene/component_registry.h"
#include "meta/bonus/daily_bonus_dialog.h"
#include "meta/bonus/daily_bonus_item.h"
#include "meta/bonus/daily_reward_dialog.h"
#include "meta/offers/offer_dialog.h"
#include "meta/shop/remove_ads_dialog.h"
#include "meta/shop/shop_dialog.h"
#include "meta/shop/shop_items.h"
#include "meta/survey/survey_button.h"
#include "meta/survey/survey_dialogs.h"
#include "services/ads/free_coin_dialogs.h"

using namespace QRN2::IAP;
using namespace QRN2::Shop;
using engine::ComponentRegistry::Add;

// A new view that templates should name has to join one of these lists, with its header included
// above.
void RegisterEconomyComponents() {
  Add<GoodsView, OfferCountdown, ValueBadge, OfferDialog>();
  Add<ShopDialog, RemoveAdsDialog, ShopCoinItem, ShopRemoveAdsItem, ShopBundleItem>();
  Add<ShopOfferItem, ShopBoostOfferItem, ShopAidOfferItem, ShopStartOfferItem>();
  Add<FreeCoinNoteDialog, FreeCoinDoneDialog>();
  Add<DailyBonusDialog, DailyBonusItem, DailyBonusGuideDialog, DailyRewardDialog>();
  Add<SurveyDialog, SurveyRewardDialog, SurveyButton>();
}
