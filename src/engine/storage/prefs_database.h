#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <variant>

#include "engine/storage/files.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

using PrefsValue = std::variant<std::int64_t, double, std::string>;
using PrefsTable = std::map<std::string, PrefsValue, std::less<>>;
using PrefsKeys = std::set<std::string, std::less<>>;

/// The SQLite file behind `Prefs`. A commit appends to the write-ahead log without waiting for the disk,
/// which is enough to outlast a kill; a thread of its own syncs the log when asked.
class PrefsDatabase {
 public:
  /// Opens or makes the file and reads it into `values`. A damaged one is renamed and a new one begun.
  static std::unique_ptr<PrefsDatabase> Open(const std::filesystem::path& file, PrefsTable& values);

  explicit PrefsDatabase(std::filesystem::path file) : _file(std::move(file)) {}
  ~PrefsDatabase();

  /// Stores the `changed` keys, deleting those that `values` lacks: all of them, or none and throws.
  void Write(const PrefsTable& values, const PrefsKeys& changed);
  void SyncInBackground();

 private:
  struct Closer {
    void operator()(sqlite3* connection) const;
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

  /// Where SQLite keeps the index of its log. A shared one lets other programs read along, but needs room on
  /// the disk.
  enum class LogIndex { Shared, InMemory };

  void Connect(LogIndex index);
  PrefsTable ReadAll();
  void Put(const std::string& key, const PrefsValue& value);
  void Erase(const std::string& key);
  void SyncUntilStopped(std::stop_token stop);

  Statement Prepare(const char* sql);
  void Execute(const char* sql);
  void Run(const Statement& statement);
  int Check(int result) const;

  std::filesystem::path _file;
  std::unique_ptr<sqlite3, Closer> _connection;
  Statement _put, _erase;
  std::atomic<bool> _syncAsked = false;
  std::jthread _syncer;
};

}  // namespace engine
