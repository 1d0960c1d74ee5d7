/*
 * Gives testers a button to the debug dialog and a panel that sends task events, refreshes quests
 * and shows or hides the banner. Both components read the debug setting as they awake and
 * deactivate their object when it is off. The number typed into the panel is kept in `_sendValue`,
 * which `SendAllEvent` uses later.
 */
#include "core/debug/test_panel.h"

#include "core/const/screens.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text_input.h"
#include "framework/settings/app_setting.h"
#include "meta/task_views/quest_achieve_dialog.h"
#include "meta/tasks/quest_achieve_messager.h"
#include "services/ads/ad_placement.h"
#include "services/ads/sdk/vornik_ad.h"
#include "ui/dialogs/dialog_manager.h"

using namespace BaseFramework;

namespace {

constexpr int kTypesTried = 10;

}  // namespace

void DebugButton::Awake() {
  object().GetComponent<engine::Button>()->onClick.Add(
      [] { DialogManager::instance().Open(Const::Dialog::DEBUG); });
  object().SetActive(AppSetting::instance().debug);
}

void Test::Awake() {
  // Returns before the base class's `Awake`, so with the setting off the singleton's own set-up is
  // skipped and the input has no listener.
  if (!AppSetting::instance().debug) return object().SetActive(false);
  MonoSingleton::Awake();
  inputField->onValueChanged.Add(this, &Test::OnInputValueChange);
}

// Tries the numbers 0 to 9 for both type and sub-type, which makes 100 events. A type or sub-type
// numbered 10 or more is reached only if `kTypesTried` grows.
void Test::SendAllEvent() {
  for (int type = 0; type < kTypesTried; ++type) {
    for (int subType = 0; subType < kTypesTried; ++subType) {
      QuestAchieveMessager::SendEvent({static_cast<GameTaskMainType>(type), subType}, _sendValue);
    }
  }
}

void Test::OnInputValueChange() {
  const auto value = StringExtension::Parse<int>(inputField->text());
  if (!value) Log::E(this, "not a number: {0}", inputField->text());
  // Text that isn't a number, such as an emptied field, leaves the last good value in use; before
  // the first one that is 1.
  _sendValue = value.value_or(_sendValue);
}

void Test::RefreshQuest() { QuestAchieveDialog::RefreshQuests(); }

void Test::ShowBanner() {
  ADSDKv3::VornikAd::Get().ShowBannerAD(Placements::kBanner, ADSDKv3::BannerPosition::BOTTOM, 0);
}

void Test::HideBanner() { ADSDKv3::VornikAd::Get().HideBanner(Placements::kBanner); }

void Test::Describe(engine::Fields& fields) {
  fields("inputField", inputField)("tray", tray);
  fields.Action("ToggleTray", this, &Test::ToggleTray).Action("SendAllEvent", this, &Test::SendAllEvent);
  fields.Action("RefreshQuest", this, &Test::RefreshQuest);
  fields.Action("ShowBanner", this, &Test::ShowBanner).Action("HideBanner", this, &Test::HideBanner);
}
