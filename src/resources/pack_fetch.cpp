#include "resources/pack_fetch.h"

#include "framework/tasks/coroutine_task.h"
#include "resources/remote_res_download_manager.h"

using namespace BaseFramework;

namespace {

constexpr float kFailureDelaySeconds = 1;

void ReportFailure(const engine::Callback<bool>& finish) {
  TaskHelper::Create<CoroutineTask>()
      .Delay(kFailureDelaySeconds)
      .Next(engine::Callback<>::Unowned([finish] { finish(false); }))
      .Execute();
}

}  // namespace

bool FetchPack(std::string_view groupName, AssetBundleManager::DownloadProgress progress,
               engine::Callback<bool> finish) {
  const auto onEnd = engine::Callback<bool>::Unowned([progress, finish](bool success) {
    if (!success) return ReportFailure(finish);
    progress(-1, -1, 1);
    finish(true);
    RemoteResDownloadManager::instance().DownloadAssetBackground(true);
  });
  const bool accepted = AssetBundleManager::instance().Download(groupName, progress, onEnd);
  if (!accepted) ReportFailure(finish);
  return accepted;
}
