#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/bridge/object.h"
#include "services/crash/stack_trace_parser.h"

namespace GameSDK::Crashlytics {

/// One error, ready to be reported.
class CrashlyticsException : public std::runtime_error {
 public:
  struct Frame {
    std::string library, symbol, fileName;
    int lineNumber = 0;
  };

  CrashlyticsException(std::string name, const std::string& message, std::string stackTrace);

  /// The stack is that of this thread's last throw.
  static CrashlyticsException FromException(const std::exception& exception);

  std::vector<Frame> GetFrameArray() const;
  /// The message and the frames as the phone's own kind of exception.
  engine::bridge::Object ConvertToJavaException() const;

  std::string Name;
  std::string CustomStackTrace;
  std::vector<StackTraceParser::ParsedFrame> ParsedStackTrace;
};

}  // namespace GameSDK::Crashlytics
