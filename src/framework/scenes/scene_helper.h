#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/routine.h"
#include "framework/shared_signal.h"
#include "framework/singleton.h"

namespace BaseFramework {

/// Changes the scene. A change raises `beforeSceneChange`, runs the start action (inside the call), waits,
/// loads, holds the new scene back until `minTime` real seconds after the call, raises `afterSceneChange` and
/// runs the end action; the new scene's objects wake in the next frame. A call made during the load is
/// ignored.
class SceneHelper : public Singleton<SceneHelper> {
 public:
  using Action = engine::Callback<>;
  /// Is given the continuation that lets the change begin, to call at once or later.
  using WaitAction = engine::Callback<Action>;

  /// Listeners are given the last scene's name and the next one's.
  SharedSignal<const std::string&, const std::string&> beforeSceneChange, afterSceneChange;

  const std::string& currentSceneName() const;
  /// The scene that was active when the latest change began.
  const std::string& lastSceneName() const { return _lastSceneName; }
  void set_lastSceneName(std::string_view name) { _lastSceneName = name; }

  /// `wait` runs to its end between the start action and the load, on a component that outlives scenes.
  void LoadScene(std::string_view sceneName, float minTime = 0, Action startAction = {},
                 Action endAction = {}, engine::Routine wait = {});
  void LoadScene(std::string_view sceneName, float minTime, Action startAction, Action endAction,
                 const WaitAction& wait);

  /// The load itself. When a later one takes its place, it ends with that one and reports nothing.
  engine::Routine LoadSceneAsync(std::string sceneName, double startTime, float minTime);

  void AddCounter(const std::string& sceneName);
  /// How often the scene has been entered.
  int GetSceneCount(std::string_view sceneName) const;

 private:
  struct Change {
    std::string sceneName;
    double startTime;
    float minTime;
    Action startAction, endAction;
  };

  double Announce(std::string_view sceneName);
  void LoadScene(const Change& change, engine::Routine wait);

  std::map<std::string, int, std::less<>> _sceneCounter;
  bool _isLoading = false;
  int _loadsBegun = 0;
  std::string _lastSceneName;
};

}  // namespace BaseFramework
