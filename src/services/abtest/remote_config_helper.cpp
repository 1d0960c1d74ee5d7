/*
 * Runs a single web request as a coroutine and hands the outcome to one of two callbacks.
 */
#include "services/abtest/remote_config_helper.h"

#include "engine/net/web_request.h"

namespace ABTest {

void RemoteConfigHelper::OnSingletonInit() {
  MonoSingleton::OnSingletonInit();
  object().set_name("RemoteConfigHelper");
}

void RemoteConfigHelper::Fetch(std::string url, engine::HttpHeaders header, Action successAction,
                               Action failedAction) {
  // A refused call gets no callback at all.
  if (_status != RemoteConfigStatus::NONE) return;
  _status = RemoteConfigStatus::LOADING;
  StartRoutine(
      Request({std::move(url), std::move(header)}, std::move(successAction), std::move(failedAction)));
}

engine::Routine RemoteConfigHelper::Request(engine::HttpRequest what, Action successAction,
                                            Action failedAction) {
  const engine::WebRequest request(std::move(what));
  // Waits before the first check, so even a request that is done at once is answered a frame later
  // at the earliest. The arguments are taken by value because the coroutine outlives the call to
  // Fetch.
  do {
    co_await engine::NextFrame();
  } while (!request.isDone());

  _status = RemoteConfigStatus::FINISH;
  Dispose();
  const engine::HttpResponse& response = request.response();
  response.ok() ? successAction(response.body) : failedAction(response.error);
}

}  // namespace ABTest
