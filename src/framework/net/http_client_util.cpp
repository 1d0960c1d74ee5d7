#include "framework/net/http_client_util.h"

#include <unistd.h>

#include <limits>

#include "framework/log.h"
#include "framework/net/download_file.h"
#include "framework/text/text_encoding.h"

namespace BaseFramework {
namespace {

using engine::HttpOutcome;
using engine::HttpResponse;
using HttpClientUtil::TAG;

constexpr std::int64_t kUnknownLength = std::numeric_limits<int>::max();

void CallIfSet(const auto& action, const auto&... args) {
  if (action) action(args...);
}

/// Writes a whole body to a file that may already hold its beginning.
class BodyWriter {
 public:
  BodyWriter(const std::string& fileName, FileMode mode, DownloadProgressAction onProgress)
      : _path(std::filesystem::absolute(fileName)), _mode(mode), _onProgress(std::move(onProgress)) {}

  bool begun() const { return _file.has_value(); }

  bool Begin(const HttpResponse& head) {
    if (!head.hasSuccessStatus()) return false;
    if (!head.contentLength) Log::W(TAG, "[DownloadAsFileAsync] {0} content length is zone", _path);
    _length = head.contentLength.value_or(kUnknownLength);
    _toSkip = Open(_mode).length();
    if (_toSkip <= _length) {
      _file->Report(_length, _length > 0 ? static_cast<float>(_toSkip) / static_cast<float>(_length) : 0);
    } else {
      Log::W(TAG, "[DownloadAsFileAsync] {0} content length less than original file, auto rewrite file",
             _path);
      _toSkip = 0;
      Open(FileMode::Create).Report(0, 0);
    }
    return true;
  }

  void Write(std::string_view bytes) {
    const std::int64_t skipped = std::min(_toSkip, std::ssize(bytes));
    _toSkip -= skipped;
    _file->Write(bytes.substr(static_cast<std::size_t>(skipped)), _length);
  }

 private:
  DownloadFile& Open(FileMode mode) {
    return _file.emplace(_path, mode, HttpContentExtension::STREAM_BUFFER_SIZE, _onProgress);
  }

  std::string _path;
  FileMode _mode;
  DownloadProgressAction _onProgress;
  std::optional<DownloadFile> _file;
  std::int64_t _length = 0;
  std::int64_t _toSkip = 0;
};

/// "token" or "timeout" when the request was cancelled; otherwise null.
const char* CancelledBy(const HttpResponse& response) {
  const bool errorStatus = response.status != 0 && !response.hasSuccessStatus();
  if (response.outcome == HttpOutcome::Aborted && !errorStatus) return "token";
  return response.outcome == HttpOutcome::TimedOut ? "timeout" : nullptr;
}

HttpResponse WriteBody(const HttpClient::Send& send, BodyWriter writer) {
  const HttpResponse response = send({.onHead = [&](const auto& head) { return writer.Begin(head); },
                                      .onBody = [&](auto bytes) { writer.Write(bytes); }});
  const char* cause = CancelledBy(response);
  if (writer.begun()) {
    if (cause) Log::W(TAG, "[DownloadAsFileAsync] cancel by {0}", cause);
    Log::I(TAG, "finish invoke thread id:{0}", gettid());
  } else if (cause) {
    Log::W(TAG, "[DownloadFile] cancel by {0}, thread id:{1}", cause, gettid());
  } else if (response.status == 0) {
    Log::W(TAG, "[DownloadFile] web error");
  }
  return response;
}

std::optional<std::string> TextOf(const std::string& url, const HttpResponse& response) {
  if (const char* cause = CancelledBy(response)) {
    Log::W(TAG, "[Curl] cancel by {0}, thread id:{1}", cause, gettid());
    return std::nullopt;
  }
  if (response.outcome != HttpOutcome::Complete) throw std::runtime_error(response.error);
  if (!response.ok()) {
    Log::W(TAG, "[CString] {0} fail, error code:{1}\nerror msg:{2}!", url, response.status, response.body);
    return std::nullopt;
  }
  const std::string text = HttpContentExtension::CString(response);
  text.empty() ? Log::W(TAG, "[CString] {0} is null!", url) : Log::I(TAG, "[CString] {0} success", url);
  return text;
}

}  // namespace

std::future<void> HttpClientUtil::CString(std::string url, std::stop_token token, TextAction finishAction) {
  return HttpClientInstance::httpClient().GetAsync(url, std::move(token), [=](const HttpClient::Send& send) {
    Log::I(TAG, "current thread id:{0}", gettid());
    CallIfSet(finishAction, TextOf(url, send({})));
  });
}

void HttpClientUtil::DownloadFile(std::string url, std::string fileName, FileMode fileMode,
                                  std::stop_token token, DownloadActions actions) {
  actions.finishAction = [=, finish = actions.finishAction](bool ok) {
    const std::string line = Format("[DownloadFile] {0} to {1}", url, fileName);
    ok ? Log::I(TAG, line + " success") : Log::W(TAG, line + " fail!");
    CallIfSet(finish, ok);
  };
  HttpClientInstance::httpClient().GetAsync(url, std::move(token), [=](const HttpClient::Send& send) {
    Log::I(TAG, "current thread id:{0}", gettid());
    HttpContentExtension::DownloadAsFileAsync(send, fileName, fileMode, actions);
  });
}

std::string HttpContentExtension::CString(const HttpResponse& content) {
  Log::I(TAG, "finish invoke thread id:{0}", gettid());
  return DecodeText(content.body);
}

bool HttpContentExtension::DownloadAsFileAsync(const HttpClient::Send& content, const std::string& fileName,
                                               FileMode fileMode, const DownloadActions& actions) {
  bool ok = false, cancelled = false;
  try {
    if (!content) throw std::invalid_argument("HttpContent is null");
    if (fileName.empty()) throw std::invalid_argument("filename is null");
    const HttpResponse response = WriteBody(content, {fileName, fileMode, actions.progressAction});
    cancelled = response.outcome == HttpOutcome::Aborted && CancelledBy(response);
    if (response.ok()) CallIfSet(actions.successAction);
    ok = response.ok();
  } catch (const std::exception& error) {
    Log::W(TAG, "[DownloadAsFileAsync] {0}", error.what());
  }
  if (!ok) CallIfSet(cancelled ? actions.cancelAction : actions.failedAction);
  CallIfSet(actions.finishAction, ok);
  return ok;
}

}  // namespace BaseFramework
