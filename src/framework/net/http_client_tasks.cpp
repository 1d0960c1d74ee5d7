#include "framework/net/http_client_tasks.h"

#include <filesystem>

namespace BaseFramework {

HttpClientCurlTask& HttpClientCurlTask::GetInstance(std::string url, TextAction finishAction) {
  auto& task = TaskHelper::Create<HttpClientCurlTask>();
  task._url = std::move(url);
  task._onFinishAction = std::move(finishAction);
  return task;
}

void HttpClientCurlTask::Request(std::stop_token token) {
  HttpClientUtil::CString(_url, std::move(token), std::move(_onFinishAction));
}

HttpClientDownloadTask& HttpClientDownloadTask::GetInstance(std::string url, std::string name,
                                                            std::string fileName, FileMode fileMode,
                                                            DownloadActions actions) {
  auto& task = TaskHelper::Create<HttpClientDownloadTask>().Name(std::move(name));
  task._download = {std::move(url), std::move(fileName), fileMode, std::move(actions)};
  return task;
}

void HttpClientDownloadTask::Attempt(Download download, const std::stop_token& token) {
  const std::string tempFileName = download.fileName + std::string(TEMP_FILE);
  DownloadActions actions = download.actions;
  actions.successAction = [=] {
    std::filesystem::rename(tempFileName, download.fileName);
    if (download.actions.successAction) download.actions.successAction();
  };
  if (++download.fialedCount <= MAX_FAIL_COUNT) {
    actions.failedAction = [=] {
      Log::W(typeid(HttpClientDownloadTask), "Download failed! auto retry {0}", download.fialedCount);
      Attempt(download, token);
    };
  }
  HttpClientUtil::DownloadFile(download.url, tempFileName, download.fileMode, token, std::move(actions));
}

}  // namespace BaseFramework
