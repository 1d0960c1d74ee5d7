#pragma once

#include <string>
#include <string_view>

#include "engine/assets/resources.h"
#include "framework/singleton.h"
#include "framework/tasks/coroutine_task.h"

/// Loads the assets that are built into the app. An asset of another class counts as absent.
class ResourcesManager : public BaseFramework::Singleton<ResourcesManager> {
 public:
  template <class T>
  engine::AssetPtr<T> Load(std::string_view name) const {
    return engine::Resources::Load<T>(name);
  }

  template <class T>
  void LoadAsync(std::string name, engine::Callback<engine::AssetPtr<T>> finish) {
    const auto request = engine::Resources::LoadAsync<T>(std::move(name));
    BaseFramework::TaskHelper::Create<BaseFramework::CoroutineTask>()
        .Delay([request] { return request.isDone(); })
        .Next({this, [request, finish] { finish(request.result()); }})
        .Execute();
  }
};
