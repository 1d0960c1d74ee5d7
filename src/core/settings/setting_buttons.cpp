#include "core/settings/setting_buttons.h"

#include "core/const/analytics.h"
#include "core/const/screens.h"
#include "core/levels/level_util.h"
#include "core/records/player_data.h"
#include "engine/ui/image.h"
#include "framework/scenes/scene_helper.h"
#include "level/screen/game_controller.h"
#include "services/analytics/analytics_util.h"
#include "ui/dialogs/dialog_manager.h"

using namespace Const::Analytics;

namespace {

/// The next level, or the one before it while that one's story is still unfinished.
LevelUtil::LevelStructInfo LevelShownAtHome() {
  const LevelUtil::LevelStructInfo next = LevelUtil::GetCurrentLevelStructInfo();
  if (next.index == 0 || next.storyIndex == PlayerData::storyInfo().unlockStoryIndex()) return next;
  return LevelUtil::GetLevelStructInfo(next.index - 1);
}

}  // namespace

void SettingButton::OnSettingClick() {
  const std::string& scene = BaseFramework::SceneHelper::instance().currentSceneName();
  if (scene == Const::Scene::GAME && !GameController::IsPlaying()) return;
  if (scene == Const::Scene::LOADING) {
    AnalyticsUtil::LogEvent(SCR_HOME::NAME, COMMON::CLICK_BTN_MENU,
                            LevelUtil::AanlyticsLevelName(LevelShownAtHome()));
  }
  AnalyticsUtil::LogEvent(SCR_GAME::NAME, COMMON::CLICK_BTN_MENU, LevelUtil::AanlyticsLevelName());
  DialogManager::instance().Open(Const::Dialog::SETTING);
}

void SettingSwitchButton::set_status(bool on) {
  _status = on;
  object().Find("StatusImage")->GetComponent<engine::Image>()->set_sprite(on ? onSprite : offSprite);
  engine::Object& knob = *object().Find("StatusImage/Knob");
  const engine::Vec2 place = knob.anchoredPosition();
  knob.set_anchoredPosition({std::copysign(place.x, on ? 1.f : -1.f), place.y});
}
