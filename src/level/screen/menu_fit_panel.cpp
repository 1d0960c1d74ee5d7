/*
 * Creates the level's menus from templates in timed stages and slides them in, then takes them out
 * again. Until its stage has run a menu is null, and so are the buttons looked up inside it, so
 * callers have to check them. CreateMenu starts the routine and HideMenu stops it, whatever stage
 * it has reached. The status becomes kShown only after the right menu has arrived.
 */
#include "level/screen/menu_fit_panel.h"

#include "core/coins/coin_panel.h"
#include "core/coins/coin_panel_manager.h"
#include "core/records/player_data.h"
#include "engine/ui/selectable.h"
#include "level/extra/extra_button.h"
#include "level/props/hint_button.h"
#include "level/props/stick_button.h"
#include "level/spin/spin_button.h"
#include "meta/survey/survey_button.h"
#include "services/ads/free_button.h"
#include "ui/messages/move_view.h"
#include "ui/widgets/fade_view.h"

using namespace engine;

namespace {

constexpr float kBannerShift = 95;

// Searches on each call instead of keeping a pointer. Null means that the menu has not been
// created, or that the path or the component is not there.
template <class T>
T* Find(const Ref<MoveView>& menu, std::string_view path) {
  const Object* found = menu ? menu->object().Find(path) : nullptr;
  return found ? found->GetComponent<T>() : nullptr;
}

}  // namespace

ExtraButton* MenuFitPanel::extraButton() const { return Find<ExtraButton>(_extraPanel, "ExtraBtn"); }
SpinButton* MenuFitPanel::spinButton() const { return Find<SpinButton>(_rightMenu, "SpinPanel/SpinBtn"); }
FreeButton* MenuFitPanel::freeButton() const { return Find<FreeButton>(_rightMenu, "FreePanel/FreeBtn"); }
Button* MenuFitPanel::shuffleButton() const { return Find<Button>(_bottomPanel, "ShuffleBtn"); }
HintButton* MenuFitPanel::hintButton() const { return Find<HintButton>(_bottomPanel, "HintBtn"); }
StickButton* MenuFitPanel::stickButton() const { return Find<StickButton>(_bottomPanel, "StickBtn"); }
SurveyButton* MenuFitPanel::surveyButton() const { return Find<SurveyButton>(_surveyPanel, "SurveyBtn"); }

void MenuFitPanel::CreateMenu(float delay, float delayInterval, Callback<> finish) {
  _levelView->FadeIn();
  // The handle is kept so that HideMenu can stop the stages still to come.
  _bringingIn = StartRoutine(BringIn(delay, delayInterval, std::move(finish)));
}

// Each wait starts when the one before has ended, so they add up: with a delay of 0 and an
// interval of 0.1, the stages come at 0, 0.1 and 0.3 seconds.
Routine MenuFitPanel::BringIn(float delay, float delayInterval, Callback<> finish) {
  co_await Seconds(delay);
  if (CoinPanel* coins = CoinPanelManager::instance().coinPanel()) {
    // Remembered so that HideMenu can slide out this bar, which belongs to another manager, with
    // the rest.
    _coinBar = coins->moveView;
    coins->Display();
  }
  _levelAndSettingPanel = Instantiate(*_levelAndSettingTemplate, &object());
  _levelAndSettingPanel->PlayIn();

  co_await Seconds(delay + delayInterval);
  _bottomPanel = Instantiate(*_bottomTemplate, _lowerMenus.get());
  // On the first guide level the panel is created, so its buttons can be found, but it is not slid
  // in here.
  if (PlayerData::levelInfo().unlockIndex() != Const::Value::GUIDE_LEVEL_1) _bottomPanel->PlayIn();

  co_await Seconds(delay + 2 * delayInterval);
  _extraPanel = Instantiate(*_extraTemplate, _lowerMenus.get());
  _surveyPanel = Instantiate(*_surveyTemplate, &object());
  _rightMenu = Instantiate(*_rightMenuTemplate, _lowerMenus.get());
  _extraPanel->PlayIn();
  _surveyPanel->PlayIn();
  _rightMenu->PlayIn({this, [this] { _status = kShown; }});
  // Runs as the last menus start to move, not when they arrive, so the level can begin before the
  // status is kShown.
  finish();
}

void MenuFitPanel::HideMenu(Callback<> finish) {
  // Stopped first, or a later stage could bring in new menus after these have left.
  _bringingIn.Stop();
  for (const Ref<MoveView>& menu :
       {_coinBar, _levelAndSettingPanel, _bottomPanel, _extraPanel, _surveyPanel}) {
    if (menu) menu->PlayOut();
  }
  // The right menu's exit carries the callback. If that menu was never created, the callback runs
  // at once, so the caller is not left waiting.
  _rightMenu ? _rightMenu->PlayOut(std::move(finish)) : finish();
  _archiveButton->SetActive(false);
  _levelView->FadeOut();
}

void MenuFitPanel::SetBannerShow(bool show) {
  _isBannerShow = show;
  // Lifts the bottom, extra and right menus together through their shared parent; the survey and
  // level panels hang elsewhere and stay put.
  _lowerMenus->set_anchoredPosition({0, show ? kBannerShift : 0});
}

void MenuFitPanel::Describe(Fields& fields) {
  fields("levelAndSettingPanel", _levelAndSettingTemplate)("bottomPanel", _bottomTemplate);
  fields("extraPanel", _extraTemplate)("surveyPanel", _surveyTemplate)("rightMenu", _rightMenuTemplate);
  fields("levelView", _levelView)("archiveButton", _archiveButton)("lowerMenus", _lowerMenus);
}
