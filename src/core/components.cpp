/*
 * Registers the component classes of the core screens with the engine, grouped by where they are
 * used. Registration takes the types as template arguments, so their headers have to be included.
 */
#include "core/components.h"

#include "core/agreement/user_agreement_dialog.h"
#include "core/coins/coin_fly_group.h"
#include "core/coins/coin_panel.h"
#include "core/coins/coin_panel_manager.h"
#include "core/coins/coin_text.h"
#include "core/debug/debug_dialog.h"
#include "core/debug/slider_plus.h"
#include "core/debug/test_panel.h"
#include "core/download/download_dialog.h"
#include "core/film/filmhead_controller.h"
#include "core/home/home_effects.h"
#include "core/home/home_guide.h"
#include "core/home/home_loader.h"
#include "core/home/loading_controller.h"
#include "core/home/lv_content.h"
#include "core/home/play_button_guide.h"
#include "core/rate/rate_us_dialog.h"
#include "core/settings/setting_buttons.h"
#include "core/settings/setting_dialog.h"
#include "core/startup/splash.h"
#include "engine/scene/component_registry.h"

void RegisterCoreComponents() {
  namespace ComponentRegistry = engine::ComponentRegistry;
  ComponentRegistry::Add<Splash, GameSplah, FilmheadController, FilmCaption>();
  // `CoinPanelManager` refers to a `CoinFlyGroup`, and that to its `CoinFly` parts, through
  // described fields, so a template that uses one needs the others registered as well.
  ComponentRegistry::Add<CoinPanelManager, CoinPanel, CoinText, CoinFlyGroup, CoinFly>();
  ComponentRegistry::Add<LoadingController, HomeLoader, HomeGuide, LVContent, PlayButtonGuide>();
  ComponentRegistry::Add<LoadingContent, LoadingProgressEffect, HomeTitle, Drift>();
  // The setting buttons are components in their own right, so registering `SettingDialog` does not
  // cover them.
  ComponentRegistry::Add<UserAgreementDialog, DownloadDialog, RateUsDialog, SettingDialog, SettingButton,
                         SettingSwitchButton>();
  ComponentRegistry::Add<DebugButton, DebugDialog, SliderPlus, SliderPlusCoin, Test>();
}
