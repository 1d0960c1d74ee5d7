/*
 * Wraps a pack download so that the person waiting gets one visible course of events. Success
 * fills the progress and finishes at once, while failure goes through `OnFailure`, which waits and
 * may call `FetchPack` again.
 */
#include "resources/pack_fetch.h"

#include "framework/tasks/coroutine_task.h"
#include "resources/remote_res_download_manager.h"

using namespace BaseFramework;

namespace {

constexpr float kFailureDelaySeconds = 1;

struct Order {
  std::string groupName;
  AssetBundleManager::DownloadProgress progress;
  engine::Callback<bool> finish;
};

bool HasManifest() {
  const auto* remote = RemoteResDownloadManager::Existing();
  return remote && remote->isLoadSuccess();
}

// A game that was started without a connection has given up on the manifest by now.
void OnFailure(const Order& order) {
  // Noted before the manifest is requested, since it may arrive during the delay. Only a manifest
  // that was lacking then and is there now leads to another attempt. If that attempt fails with
  // the manifest still loaded, it ends in `finish(false)`.
  const bool lackedManifest = !HasManifest();
  if (auto* remote = RemoteResDownloadManager::Existing()) remote->startDownloadConfig();
  const auto conclude = [order, lackedManifest] {
    if (!lackedManifest || !HasManifest()) return order.finish(false);
    FetchPack(order.groupName, order.progress, order.finish);
  };
  TaskHelper::Create<CoroutineTask>()
      .Delay(kFailureDelaySeconds)
      .Next(engine::Callback<>::Unowned(conclude))
      .Execute();
}

}  // namespace

bool FetchPack(std::string_view groupName, AssetBundleManager::DownloadProgress progress,
               engine::Callback<bool> finish) {
  // The actions outlive this call, so they carry their own copy of the name and callbacks.
  const Order order{std::string(groupName), std::move(progress), std::move(finish)};
  const auto onEnd = engine::Callback<bool>::Unowned([order](bool success) {
    if (!success) return OnFailure(order);
    order.progress(-1, -1, 1);
    order.finish(true);
    RemoteResDownloadManager::instance().DownloadAssetBackground(true);
  });
  const bool accepted = AssetBundleManager::instance().Download(groupName, order.progress, onEnd);
  if (!accepted) OnFailure(order);
  return accepted;
}
