/*
 * Connects named toggles, buttons and sliders to the player's records and to a few run-time flags.
 * Buttons are bound once, when the dialog awakes, while switches and sliders are set up again at
 * each enabling so that they show the current values. A change goes straight into the live record
 * as the control moves, and the preferences are saved when the dialog is disabled.
 */
#include "core/debug/debug_dialog.h"

#include "challenge/dc_manager.h"
#include "challenge/records/dc_info.h"
#include "core/debug/debug_actions.h"
#include "core/debug/debug_info.h"
#include "core/debug/slider_plus.h"
#include "core/levels/level_util.h"
#include "core/records/player_data.h"
#include "core/status_manager.h"
#include "engine/application.h"
#include "engine/storage/prefs.h"
#include "engine/ui/selectable.h"
#include "framework/settings/app_setting.h"
#include "meta/store/iap_manager.h"
#include "services/abtest/ab_test_manager.h"
#include "story/quiz/quiz_info.h"

using namespace BaseFramework;
using namespace engine;
using ABTest::ABTestManager;

namespace {

constexpr int kLastTestGroup = 999;
constexpr int kLastLevel = 1695;
constexpr int kMonths = 12;
constexpr int kMostPaid = 1000;
constexpr int kMostCounted = 100;

}  // namespace

// The name and the component type are a contract with the dialog's layout: the object must exist
// below `controls` and have a `Control` on itself or on a child. Callers use the reference without
// a check.
template <class Control>
Control& DebugDialog::Find(std::string_view name) const {
  return *Ref<Control>(controls->Find(name) ? controls->Find(name)->GetComponentInChildren<Control>()
                                            : nullptr);
}

void DebugDialog::Awake() {
  BaseDialog::Awake();
  // Belongs here and not in `OnEnable`: `BindButton` adds a listener without clearing the earlier
  // ones, so a second call would make one click act twice.
  InitButtons();
}

void DebugDialog::OnEnable() {
  InitSwitches();
  InitSliders();
  BaseDialog::OnEnable();
}

void DebugDialog::OnDisable() {
  Prefs::Save();
  BaseDialog::OnDisable();
}

// Can be called again for the same toggle, since it replaces the listeners. The state is set
// silently because a notification would reach the listener left from the last opening; for the
// online switch that would quit the game.
void DebugDialog::BindSwitch(std::string_view name, bool on, Callback<bool> onChange) {
  Toggle& toggle = Find<Toggle>(name);
  toggle.SetIsOnWithoutNotify(on);
  toggle.onValueChanged.Clear();
  toggle.onValueChanged.Add(std::move(onChange));
}

void DebugDialog::BindSwitch(std::string_view name, bool& flag) {
  // The listener keeps a reference to the flag, not a copy, so the flag must outlive the toggle's
  // listeners. The callers pass members of singletons.
  BindSwitch(name, flag, {this, [&flag](bool on) { flag = on; }});
}

void DebugDialog::BindButton(std::string_view name, Callback<> action) {
  Find<Button>(name).onClick.Add(std::move(action));
}

void DebugDialog::InitSwitches() {
  // Changing this switch ends the run as soon as the setting is written.
  BindSwitch("tggleOnline", AppSetting::instance().online(), [](bool online) {
    AppSetting::instance().set_online(online);
    Application::Quit();
  });
  StatusManager& status = StatusManager::instance();
  BindSwitch("tgglShowFPS", DebugInfo::instance().isShowFPS);
  BindSwitch("tgglHintQuiz", status.isHintQuiz);
  BindSwitch("tgglQuizNoCD", status.isQuizNoCD);
  BindSwitch("tgglNoCheckExtraExist", status.isNoCheckExtraExist);
  BindSwitch("tgglMultiLuckySpin", status.isMultiLuckySpin);
}

void DebugDialog::InitButtons() {
  BindButton("btnClearAllData", [] { DebugInfo::instance().ClearAllDataAndQuit(); });
  BindButton("btnClearBoxProgerss", [] { PlayerData::levelInfo().SaveLevelBoxProgress(); });
  BindButton("btnClearExtraData", [] { PlayerData::extraInfo().ClearAll(); });
  BindButton("btnClearSurvey", [] { PlayerData::rateInfo().set_surveyState(RateInfo::SurveyState::Lock); });
  BindButton("btnClearHintFree", &DebugActions::ClearProps);
  BindButton("btnClearDCDay", [] { PlayerData::dcInfo().ClearQuizProgress(); });
  BindButton("btnClearDCMonth",
             [] { PlayerData::dcInfo().SetMonthTotalStar(QRN2::DC::DCManager::month(), 0); });
  BindButton("btnClearDCYear", [] {
    for (int month = 0; month <= kMonths; ++month) PlayerData::dcInfo().SetMonthTotalStar(month, 0);
  });
  BindButton("btnClearQuizInfo", [] { PlayerData::quizInfo().ClearQuizInfo(); });
  BindButton("btnClearGuide", &DebugActions::ClearGuides);
  BindButton("btnClearOffer", [] { QRN2::IAP::IAPManager::instance().ResetIAPOffer(); });
  BindButton("btnClearRemoveAdsDialog", &DebugActions::ClearRemoveAdsDialog);
}

void DebugDialog::OnLevelChange(int level) { DebugActions::JumpToLevel(level); }

// `Init` doesn't report the starting value, so opening the dialog shows the records without
// writing to them. They change only once a slider is moved.
void DebugDialog::InitSliders() {
  const auto bindCount = [this](std::string_view name, Stored<int>& count) {
    // `count` refers to the record's own field, so an assignment here changes the record itself.
    Find<SliderPlus>(name).Init(0, kMostCounted, {this, [&count](int value) { count = value; }}, count());
  };
  // Moving this slider replaces the balance with a power of ten, such as 100 or 1000.
  Find<SliderPlusCoin>("sldrCoin")
      .Init([](int coins) { PlayerData::coinInfo().coin = coins; }, PlayerData::coinInfo().coin());
  Find<SliderPlus>("sldrABTest")
      .Init(0, kLastTestGroup, &ABTestManager::SetPlayerID, ABTestManager::GetPlayerID());
  // The slider counts from 1 and the record from 0: an `unlockIndex` of 35 shows as 36, and
  // `JumpToLevel` takes the 1 off again.
  Find<SliderPlus>("sldrLevel")
      .Init(1, kLastLevel, &OnLevelChange, PlayerData::levelInfo().unlockIndex() + 1,
            {this, &DebugDialog::setLevelText});
  // The slider holds whole numbers, so the cast drops a fraction: 4.99 would show as 4, while the
  // record keeps its value until the slider moves.
  Find<SliderPlus>("sldrUserPay")
      .Init(
          0, kMostPaid, [](int paid) { PlayerData::coinInfo().userPay = paid; },
          static_cast<int>(PlayerData::coinInfo().userPay()));
  bindCount("sldrRewardCount", PlayerData::adInfo().rewardShowCount);
  bindCount("sldrIntertitalCount", PlayerData::adInfo().interstitalShowCountToday);
  bindCount("sldrLevelPassCount", PlayerData::levelInfo().passLevelCountToday);
}

// Adds the story and the level within it, both counted from 1. With four levels in the first
// story, "7" gets a second line "(2-3)". The label is written through `SetText`, which bypasses
// the `setText` hook; going through the hook would call this method again without end.
void DebugDialog::setLevelText(const std::string& text) {
  const LevelUtil::LevelStructInfo level = LevelUtil::GetLevelStructInfo(CoverStringToInt(text) - 1);
  Find<SliderPlus>("sldrLevel")
      .SetText(Format("{0}\n({1:d}-{2:d})", text, level.storyIndex + 1,
                      LevelUtil::GetLevelIndexInStory(level.index, level.storyIndex) + 1));
}

int DebugDialog::CoverStringToInt(std::string_view str) { return StringExtension::ToInt(str); }

void DebugDialog::Describe(Fields& fields) {
  BaseDialog::Describe(fields);
  fields("controls", controls);
}
