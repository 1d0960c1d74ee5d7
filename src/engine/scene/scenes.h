#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/asset.h"
#include "engine/base/signal.h"

namespace engine {

class Template;

/// A scene on its way in. Its progress stops at `kReady` until activation is allowed; the scene then replaces
/// the current one at the start of the next frame.
struct SceneLoad {
  static constexpr float kReady = 0.9f;

  std::string name;
  bool allowSceneActivation = true;
  float progress = 0;
  bool isDone = false;
};

/// Which scene is showing, and the change to another. A scene is a template whose root's children become the
/// world's roots; loading it destroys the roots that are not marked to survive. Reached by `Scenes::Get()`.
class Scenes {
 public:
  using Source = std::function<AssetPtr<Template>(const std::string& name)>;

  static Scenes& Get();

  /// Where scenes come from.
  void set_source(Source source) { _source = std::move(source); }

  /// Replaces any load that is still under way. An unknown scene is a fault and leaves the current one.
  std::shared_ptr<SceneLoad> LoadAsync(std::string name);
  const std::string& activeName() const { return _activeName; }

  /// After the old scene's objects are destroyed; and after the new scene's have woken, before they start.
  Signal<const std::string&> sceneUnloaded, sceneLoaded;

 private:
  friend class World;

  void Advance();
  void Activate(const std::string& name, const Template& scene);

  Source _source;
  std::string _activeName;
  std::shared_ptr<SceneLoad> _load;
  AssetPtr<Template> _loaded;
};

}  // namespace engine
