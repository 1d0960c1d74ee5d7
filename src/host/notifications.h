#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "engine/bridge/object.h"
#include "host/launcher.h"

namespace host {

/// A notification that repeats. Its titles and texts are lists separated by "|", shown in turn.
struct Reminder {
  std::int64_t triggerAtMillis = 0;
  /// Not above 0 for one that is shown once.
  std::int64_t intervalMillis = 0;
  int type = 0;
  std::string titles, texts;
  /// The list entry that the next one shows.
  int loopIndex = 0;
};

/// Local notifications. The schedule is kept in a file; one that falls due while the game runs goes to the
/// desktop, and those that fell due while it did not are passed over.
class Notifications {
 public:
  using Schedule = std::map<std::string, Reminder>;

  Notifications(std::filesystem::path file, Launcher& launcher, const Faults& faults);

  /// "com.lintora.util.NotificationUtil".
  engine::bridge::Object BridgeClass();

  /// By loop key.
  Schedule schedule() const;
  /// Shows what is due by the calendar. A thread of its own does so every few seconds.
  void ShowDue() { TakeDue(true); }

 private:
  void Edit(const std::function<void(Schedule&)>& change);
  void TakeDue(bool show);
  void Watch(const std::stop_token& stop);

  const std::filesystem::path _file;
  Launcher& _launcher;
  const Faults& _faults;
  mutable std::mutex _mutex;
  Schedule _schedule;
  std::jthread _watcher;
};

}  // namespace host
