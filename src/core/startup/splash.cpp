#include "core/startup/splash.h"

#include "core/startup/game_manager.h"
#include "engine/base/time.h"
#include "engine/scene/scenes.h"

using namespace engine;

Routine Splash::LoadTarget() {
  const double start = Time::realtimeSinceStartup();
  GameManager::instance().MarkLoadingTimeInfo(GameManager::SplashStartLoad);

  const auto load = Scenes::Get().LoadAsync(targetScene);
  load->allowSceneActivation = false;
  while (load->progress < SceneLoad::kReady || Time::realtimeSinceStartup() - start < time)
    co_await NextFrame();
  load->allowSceneActivation = true;

  Console::Log(BaseFramework::Format("Splash loading time: {0}", Time::realtimeSinceStartup() - start));
  GameManager::instance().MarkLoadingTimeInfo(GameManager::SplashLoaded);
}
