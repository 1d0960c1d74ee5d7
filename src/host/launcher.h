#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "host/faults.h"

namespace host {

/// Starts the desktop's own programs, never through a shell. Safe from any thread.
class Launcher {
 public:
  using Command = std::vector<std::string>;

  /// A headless one only remembers what it was asked to start.
  Launcher(bool headless, const Faults& faults) : _headless(headless), _faults(faults) {}

  /// Hands an http, https, mailto or market address to the desktop's opener. False when it was not taken.
  bool Open(std::string_view url);
  bool Notify(std::string_view title, std::string_view text);

  /// What a headless one would have started, oldest first.
  std::vector<Command> launched() const;

 private:
  bool Launch(Command command);

  const bool _headless;
  const Faults& _faults;
  mutable std::mutex _mutex;
  std::vector<Command> _launched;
};

}  // namespace host
