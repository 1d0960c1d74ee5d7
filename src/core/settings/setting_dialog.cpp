#include "core/settings/setting_dialog.h"

#include "core/const/analytics.h"
#include "core/const/screens.h"
#include "core/levels/level_util.h"
#include "core/rate/rate_util.h"
#include "core/records/player_data.h"
#include "core/settings/setting_buttons.h"
#include "core/status_manager.h"
#include "level/screen/game_controller.h"
#include "services/analytics/analytics_util.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/transition/scene_transition_manager.h"

using namespace BaseFramework;
using namespace Const::Analytics;
using AnalyticsUtil::LogEvent;

namespace {

bool IsInLevel() { return SceneHelper::instance().currentSceneName() == Const::Scene::GAME; }

void ShowSwitched(SettingSwitchButton& button, bool on, std::string_view action) {
  button.set_status(on);
  LogEvent(DLG_MENU::NAME, action, on ? COMMON::ON : COMMON::OFF);
}

}  // namespace

void SettingDialog::Awake() {
  BaseDialog::Awake();
  _fullSize = contentTransform->sizeDelta();
}

void SettingDialog::OnEnable() {
  BaseDialog::OnEnable();
  const bool inLevel = IsInLevel();
  storyBtn->SetActive(inLevel);
  homePageBtn->SetActive(inLevel);
  pointImg->SetActive(LevelUtil::IsDCAvailable() || LevelUtil::IsQuizAvailable());
  contentTransform->set_sizeDelta(_fullSize - engine::Vec2(0, inLevel ? 0 : exitsHeight));
  LogEvent(DLG_MENU::NAME, COMMON::SHOW_FROM, inLevel ? COMMON::GAME : "home");

  const SettingInfo& settings = PlayerData::settingInfo();
  notificationBtn->set_status(settings.isNotificationOn());
  musicBtn->set_status(settings.isMusicOn());
  soundBtn->set_status(settings.isSoundOn());
  LogEvent(DLG_MENU::NAME, COMMON::SHOW);
}

void SettingDialog::OnDisable() {
  BaseDialog::OnDisable();
  LogEvent(DLG_MENU::NAME, COMMON::CLOSE);
}

bool SettingDialog::TryClose() {
  if (dialogStatus != UI::DialogStatus::Opened) return false;
  Close();
  return true;
}

void SettingDialog::OnNotificationClick() {
  SettingInfo& settings = PlayerData::settingInfo();
  settings.set_isNotificationOn(!notificationBtn->status());
  ShowSwitched(*notificationBtn, settings.isNotificationOn(), DLG_MENU::CLICK_BTN_NOTIFICATION);
}

void SettingDialog::OnMusicClick() {
  SettingInfo& settings = PlayerData::settingInfo();
  settings.set_isMusicOn(!settings.isMusicOn());
  ShowSwitched(*musicBtn, settings.isMusicOn(), DLG_MENU::CLICK_BTN_MUSIC);
}

void SettingDialog::OnSoundClick() {
  SettingInfo& settings = PlayerData::settingInfo();
  settings.set_isSoundOn(!settings.isSoundOn());
  ShowSwitched(*soundBtn, settings.isSoundOn(), DLG_MENU::CLICK_BTN_SOUND);
}

void SettingDialog::OnHowToPlayClick() {
  if (!TryClose()) return;
  DialogManager::instance().Open(Const::Dialog::HOW_TO_PLAY);
  LogEvent(DLG_MENU::NAME, DLG_MENU::CLICK_BTN_HOW);
}

void SettingDialog::OnContactUsClick() {
  if (!TryClose()) return;
  LogEvent(DLG_MENU::NAME, DLG_MENU::CLICK_BTN_CONTACT);
  RateUtil::SendSupportMail();
}

void SettingDialog::OnStoryClick() {
  if (!TryClose()) return;
  LogEvent(DLG_MENU::NAME, COMMON::CLICK_BTN_BACK, LevelUtil::AanlyticsLevelName());
  StatusManager::instance().storyShowFrom = COMMON::GAME_MENU;
  if (GameController* level = GameController::GetInstance()) level->PrepareLeaveGameScene();
  SceneTransitionManager::ChangeScene(Const::Scene::STORY);
}

void SettingDialog::OnHomepageClick() {
  if (!TryClose()) return;
  if (!PlayerData::guideInfo().isHomeGuideDone()) StatusManager::instance().homeNeedGuide = true;
  LogEvent(SCR_HOME::NAME, COMMON::SHOW_FROM, COMMON::GAME);
  LogEvent(DLG_MENU::NAME, "click_btn_home");
  if (GameController* level = GameController::GetInstance()) level->PrepareLeaveGameScene();
  SceneTransitionManager::ChangeScene(Const::Scene::LOADING);
}

void SettingDialog::Describe(engine::Fields& fields) {
  BaseDialog::Describe(fields);
  fields("notificationBtn", notificationBtn)("musicBtn", musicBtn)("soundBtn", soundBtn);
  fields("storyBtn", storyBtn)("homePageBtn", homePageBtn)("pointImg", pointImg)("exitsHeight", exitsHeight);
  fields.Action("OnNotificationClick", this, &SettingDialog::OnNotificationClick);
  fields.Action("OnMusicClick", this, &SettingDialog::OnMusicClick);
  fields.Action("OnSoundClick", this, &SettingDialog::OnSoundClick);
  fields.Action("OnHowToPlayClick", this, &SettingDialog::OnHowToPlayClick);
  fields.Action("OnContactUsClick", this, &SettingDialog::OnContactUsClick);
  fields.Action("OnStoryClick", this, &SettingDialog::OnStoryClick);
  fields.Action("OnHomepageClick", this, &SettingDialog::OnHomepageClick);
}
