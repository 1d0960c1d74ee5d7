#pragma once

#include <optional>
#include <stop_token>
#include <string>

#include "engine/base/callback.h"
#include "framework/singleton.h"

namespace BaseFramework {

/// Fetches an address as text. Any failure is logged as a warning and gives no text.
class HttpWebRequestCurl : public Singleton<HttpWebRequestCurl> {
 public:
  /// In milliseconds.
  static constexpr int TIME_OUT = 30000;

  /// Fetches on a pool thread and calls back on the main one, through `Loom`.
  static void CString(std::string url, engine::Callback<const std::optional<std::string>&> finishAction);
  /// The blocking request.
  static std::optional<std::string> BackgroundRun(const std::string& url, std::stop_token stop = {});
};

}  // namespace BaseFramework
