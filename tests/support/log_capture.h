#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/base/console.h"

/// Collects the lines of one type that are logged while it exists.
class LogCapture {
 public:
  explicit LogCapture(engine::LogType type)
      : _listener([this, type](const engine::LogMessage& message) {
          const std::lock_guard lock(_mutex);
          if (message.type == type) _lines.emplace_back(message.text);
        }) {}

  std::vector<std::string> lines() const {
    const std::lock_guard lock(_mutex);
    return _lines;
  }

 private:
  mutable std::mutex _mutex;
  std::vector<std::string> _lines;
  engine::Console::Listener _listener;
};
