#include "framework/net/http_web_request_curl.h"

#include "engine/base/threads.h"
#include "engine/net/http.h"
#include "framework/log.h"
#include "framework/loom.h"
#include "framework/text/text_encoding.h"

namespace BaseFramework {

void HttpWebRequestCurl::CString(std::string url,
                                 engine::Callback<const std::optional<std::string>&> finishAction) {
  if (engine::IsMainThread()) Loom::instance().Init();
  engine::RunAbortable([=](std::stop_token stop) {
    auto text = BackgroundRun(url, std::move(stop));
    Loom::QueueOnMainThread(engine::Callback<>::Unowned([finishAction, text] { finishAction(text); }));
  });
}

std::optional<std::string> HttpWebRequestCurl::BackgroundRun(const std::string& url, std::stop_token stop) {
  const auto response = engine::Http::Get({.url = url, .timeout = std::chrono::milliseconds(TIME_OUT)}, stop);
  if (response.ok()) return DecodeText(response.body);
  Log::W(typeid(HttpWebRequestCurl), "request error! msg -> " + response.error);
  return std::nullopt;
}

}  // namespace BaseFramework
