#include "core/home/home_loader.h"

#include "core/records/player_data.h"
#include "core/startup/game_manager.h"
#include "engine/base/time.h"
#include "engine/net/network.h"
#include "resources/asset_bundle_manager.h"
#include "resources/remote_res_download_manager.h"
#include "story/story_manager.h"
#include "ui/progress/progress_fill_bar.h"

using namespace BaseFramework;
using namespace engine;

namespace {

constexpr float kLoadStepSeconds = 0.5f;
constexpr float kDownloadStepSeconds = 1;
/// Counted as done from the start, so that the bar does not begin empty.
constexpr int kHeadStartGroups = 3;
/// With no group done for this long, the download is left to go on behind the home screen.
constexpr double kDownloadPatienceSeconds = 15;

/// The groups to wait for: none while the current story has its pack, or when none could come.
int GroupsToDownload() {
  const int story = PlayerData::storyInfo().unlockStoryIndex();
  const bool needed = !StoryManager::IsStoryEnable(story) && !StoryManager::IsOutOfStoryIndex(story);
  Console::Log(Format("[Loading] Story : {0} need to downLoad : {1}", story, needed));
  if (!needed || Network::reachability() == Network::Reachability::NotReachable) return 0;

  AssetBundleManager& bundles = AssetBundleManager::instance();
  if (!RemoteResDownloadManager::instance().isLoadSuccess()) bundles.InitRemoteCache();
  Console::Log(Format("[Loading] Story : {0} downloadCount : {1}", story, bundles.GetDownloadCount()));
  return bundles.GetDownloadCount();
}

}  // namespace

void HomeLoader::Run(Callback<> finish) {
  _finish = std::move(finish);
  loadProgress->object().SetActive(true);
  StartRoutine(DownloadThenLoad());
}

Routine HomeLoader::DownloadThenLoad() {
  if (const int groups = GroupsToDownload()) co_await DoDownload(groups);
  DoLoad();
}

Routine HomeLoader::DoDownload(int groups) {
  const float steps = groups + kHeadStartGroups;
  loadProgress->SetProgress(0);
  loadProgress->UpdateProgress(kHeadStartGroups / steps, kDownloadStepSeconds, 0,
                               Format("Download:{0:P}", kHeadStartGroups / steps));
  AssetBundleManager::instance().DownloadAllRemote({this, &HomeLoader::OnGroupDownloaded});

  // The queue is watched rather than the reports, which do not come if someone else began the download.
  double lastProgress = Time::time();
  while (groups > 0) {
    co_await NextFrame();
    if (_downloadFailed || Time::time() - lastProgress > kDownloadPatienceSeconds) co_return;
    const int left = AssetBundleManager::instance().GetDownloadCount();
    if (left >= groups) continue;
    groups = left;
    lastProgress = Time::time();
    const float share = 1 - left / steps;
    loadProgress->UpdateProgress(share, kDownloadStepSeconds, 0, Format("Download:{0:0%}", share));
  }
  co_await Seconds(kDownloadStepSeconds);
}

void HomeLoader::OnGroupDownloaded(const std::string& group, bool success) {
  if (success) return;
  Log::W(this, "download {0} failed", group);
  _downloadFailed = true;
}

void HomeLoader::DoLoad() {
  const auto show = [this](float share) {
    loadProgress->UpdateProgress(share, kLoadStepSeconds, 0, "Loading......",
                                 {this, &HomeLoader::OnBarStopped});
  };
  loadProgress->SetProgress(0, "Loading......");
  GameManager::instance().Loading({this, show});
}

void HomeLoader::OnBarStopped(bool completed) {
  if (!completed) return;
  loadProgress->object().SetActive(false);
  std::exchange(_finish, nullptr)();
}

void HomeLoader::Describe(Fields& fields) { fields("loadProgress", loadProgress); }
