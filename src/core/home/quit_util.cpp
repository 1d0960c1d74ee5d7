/*
 * Turns two quick presses of the back key into a quit, keeping the time of the last warning in a
 * singleton between calls.
 */
#include "core/home/quit_util.h"

#include "core/const/text_key.h"
#include "engine/base/time.h"
#include "engine/storage/prefs.h"
#include "framework/loom.h"
#include "framework/native/android_native.h"
#include "framework/text/localization.h"
#include "services/ads/game_ad_manager.h"
#include "ui/messages/message_manager.h"

using namespace BaseFramework;

namespace {

constexpr float kQuitDelaySeconds = 0.2f;

struct LastBackPress : Singleton<LastBackPress> {
  // Low enough that a press at time 0 still warns: 0 - (-2) is 2, which is not below the limit of
  // 1.
  double time = -2;
};

}  // namespace

void QuitUtil::OnBackClick() {
  double& lastTime = LastBackPress::instance().time;
  if (engine::Time::time() - lastTime < DOUBLE_CLICK_TIME) return Quit();
  MessageManager::instance().ShowTopMessage(Localize(Const::TextKey::DLG_EXIT_GAME));
  lastTime = engine::Time::time();
}

void QuitUtil::Quit() {
  engine::Prefs::Save();
  GameAdManager::UnInit();
  Loom::QueueOnMainThread(&AndroidNative::Quit::KillProcess, kQuitDelaySeconds);
}
