#include "framework/scenes/scene_helper.h"

#include "engine/base/time.h"
#include "engine/scene/scenes.h"
#include "framework/tasks/coroutine_task.h"

namespace BaseFramework {

using engine::Time::realtimeSinceStartup;

const std::string& SceneHelper::currentSceneName() const { return engine::Scenes::Get().activeName(); }

void SceneHelper::LoadScene(std::string_view sceneName, float minTime, Action startAction, Action endAction,
                            engine::Routine wait) {
  if (_isLoading) return;
  LoadScene({std::string(sceneName), Announce(sceneName), minTime, startAction, endAction}, std::move(wait));
}

void SceneHelper::LoadScene(std::string_view sceneName, float minTime, Action startAction, Action endAction,
                            const WaitAction& wait) {
  if (_isLoading) return;
  const Change change{std::string(sceneName), Announce(sceneName), minTime, startAction, endAction};
  const Action proceed(this, [this, change] { LoadScene(change, {}); });
  wait ? wait(proceed) : proceed();
}

double SceneHelper::Announce(std::string_view sceneName) {
  _lastSceneName = currentSceneName();
  Log::I(this, "switch to {0} start time:{1}", sceneName, static_cast<float>(realtimeSinceStartup()));
  return realtimeSinceStartup();
}

void SceneHelper::LoadScene(const Change& change, engine::Routine wait) {
  beforeSceneChange(_lastSceneName, change.sceneName);
  TaskHelper::Create<CoroutineTask>()
      .Next(change.startAction)
      .Delay(std::move(wait))
      .Delay(LoadSceneAsync(change.sceneName, change.startTime, change.minTime))
      .Next(change.endAction)
      .Execute();
}

engine::Routine SceneHelper::LoadSceneAsync(std::string sceneName, double startTime, float minTime) {
  _isLoading = true;
  const int ordinal = ++_loadsBegun;
  const auto load = engine::Scenes::Get().LoadAsync(sceneName);
  load->allowSceneActivation = false;
  while (load->progress < engine::SceneLoad::kReady || realtimeSinceStartup() - startTime < minTime) {
    co_await engine::NextFrame();
    if (ordinal == _loadsBegun) continue;
    while (_isLoading) co_await engine::NextFrame();
    co_return;
  }
  load->allowSceneActivation = true;
  Log::I(this, "switch to {0} end time:{1}", sceneName, static_cast<float>(realtimeSinceStartup()));
  _isLoading = false;
  afterSceneChange(_lastSceneName, sceneName);
  AddCounter(sceneName);
}

void SceneHelper::AddCounter(const std::string& sceneName) {
  _sceneCounter.try_emplace(_lastSceneName, 1);
  ++_sceneCounter[sceneName];
}

int SceneHelper::GetSceneCount(std::string_view sceneName) const {
  const auto found = _sceneCounter.find(sceneName);
  return found == _sceneCounter.end() ? 0 : found->second;
}

}  // namespace BaseFramework
