#pragma once

#include <atomic>
#include <functional>
#include <future>
#include <optional>
#include <stop_token>
#include <string>

#include "framework/net/download_item.h"
#include "framework/net/http_client.h"

namespace BaseFramework {

// Every action here runs on a pool thread, and any may be missing.

using TextAction = std::function<void(const std::optional<std::string>& text)>;

/// One of success, failure and cancellation is reported, and then the finish.
struct DownloadActions {
  DownloadProgressAction progressAction;
  std::function<void()> successAction, failedAction, cancelAction;
  std::function<void(bool ok)> finishAction;
};

/// Fetches with cancellation tokens, on the shared client: each call cancels the one before.
namespace HttpClientUtil {

inline constexpr char TAG[] = "HttpClientUtil";

/// Reports the text, or none after an error status or a cancellation. A transport error reports nothing
/// and fails the future.
std::future<void> CString(std::string url, std::stop_token token, TextAction finishAction);
/// `Append` keeps what the file holds and passes over that much of the body.
void DownloadFile(std::string url, std::string fileName, FileMode fileMode, std::stop_token token,
                  DownloadActions actions);

}  // namespace HttpClientUtil

/// What is done with the body of a reply. Both block, so they are for the pool thread that has the request.
namespace HttpContentExtension {

inline std::atomic<int> STREAM_BUFFER_SIZE = 16384;

/// The body of a finished reply, as text.
std::string CString(const engine::HttpResponse& content);
/// Sends the request and writes its body to the file. True when all of it arrived.
bool DownloadAsFileAsync(const HttpClient::Send& content, const std::string& fileName, FileMode fileMode,
                         const DownloadActions& actions);

}  // namespace HttpContentExtension
}  // namespace BaseFramework
