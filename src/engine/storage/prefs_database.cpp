/*
 * Holds the preferences in one SQLite file, and recovers when that file is damaged or the disk is
 * full. Opening connects, checks the file, prepares the statements and reads the rows; the type of
 * exception that `Check` throws decides whether and how to try again. After that, `Write` turns a
 * set of changed keys into one transaction. The syncing thread shares just the file's path and the
 * flag `_syncAsked` with the rest, and never touches the connection.
 */
#include "engine/storage/prefs_database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/base/console.h"
#include "engine/storage/file_descriptor.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kBusyMilliseconds = 50;

/// The file is there and readable, but is not a sound preferences store.
class DamagedStore : public StorageError {
 public:
  using StorageError::StorageError;
};

/// Something could not be written, most likely because the disk is full.
class NoRoom : public StorageError {
 public:
  using StorageError::StorageError;
};

std::string TextAt(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, column))) : "";
}

// The log moves before the main file, so that a new store never starts beside an old log that
// SQLite would take for its own. If `prefs.damaged` exists, `prefs.damaged2` is tried next.
fs::path SetAside(const fs::path& file) {
  std::string aside = file.string() + ".damaged";
  for (int number = 2; fs::exists(aside); ++number)
    aside = fmt::format("{}.damaged{}", file.string(), number);
  for (const char* suffix : {"-shm", "-wal", ""}) {
    if (fs::exists(file.string() + suffix)) fs::rename(file.string() + suffix, aside + suffix);
  }
  return aside;
}

}  // namespace

// SQLite refuses to close a connection that still has statements. `_put` and `_erase` are declared
// after `_connection`, so they are finalized before it closes.
void PrefsDatabase::Closer::operator()(sqlite3* connection) const { sqlite3_close(connection); }
void PrefsDatabase::Closer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

std::unique_ptr<PrefsDatabase> PrefsDatabase::Open(const fs::path& file, PrefsTable& values) {
  const auto openWith = [&](LogIndex index) {
    auto database = std::make_unique<PrefsDatabase>(file);
    database->Connect(index);
    values = database->ReadAll();
    return database;
  };
  const auto open = [&] {
    try {
      return openWith(LogIndex::Shared);
    } catch (const NoRoom&) {
      return openWith(LogIndex::InMemory);
    }
  };
  try {
    return open();
  } catch (const DamagedStore& damage) {
    // Unwinding has already closed the failed attempt's connection, so the files can be renamed.
    // If the new store fails as well, the exception goes to the caller.
    Console::Error(fmt::format("{}; it is kept as {}", damage.what(), SetAside(file).string()));
    return open();
  }
}

PrefsDatabase::~PrefsDatabase() {
  // The stop must be requested before the flag is raised. The other way round, the thread could
  // clear the flag, see no stop and wait for good, and joining it would hang.
  _syncer.request_stop();
  _syncAsked = true;
  _syncAsked.notify_one();
}

void PrefsDatabase::Connect(LogIndex index) {
  sqlite3* connection = nullptr;
  const int opened = sqlite3_open(_file.c_str(), &connection);
  // SQLite can hand out a connection even when opening fails, and that one needs closing too, so
  // it is owned before the result is checked.
  _connection.reset(connection);
  Check(opened);
  if (sqlite3_db_readonly(connection, "main") == 1) Check(SQLITE_READONLY);
  sqlite3_busy_timeout(connection, kBusyMilliseconds);
  // Must come before the log is first used, as SQLite settles then where the index goes.
  if (index == LogIndex::InMemory) Execute("PRAGMA locking_mode = EXCLUSIVE");

  // Closing folds the log into the file, which must not happen to one that turns out to be damaged.
  sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  {
    const Statement check = Prepare("PRAGMA integrity_check");
    Check(sqlite3_step(check.get()));
    if (TextAt(check.get(), 0) != "ok") Check(SQLITE_CORRUPT);
  }
  Execute(
      "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
      "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
  _put = Prepare("INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2");
  _erase = Prepare("DELETE FROM prefs WHERE key = ?1");
  sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

PrefsTable PrefsDatabase::ReadAll() {
  PrefsTable values;
  const Statement select = Prepare("SELECT key, value FROM prefs WHERE value IS NOT NULL");
  for (sqlite3_stmt* row = select.get(); Check(sqlite3_step(row)) == SQLITE_ROW;) {
    PrefsValue& value = values[TextAt(row, 0)];
    switch (sqlite3_column_type(row, 1)) {
      case SQLITE_INTEGER:
        value = static_cast<std::int64_t>(sqlite3_column_int64(row, 1));
        break;
      case SQLITE_FLOAT:
        value = sqlite3_column_double(row, 1);
        break;
      default:
        value = TextAt(row, 1);
    }
  }
  return values;
}

void PrefsDatabase::Write(const PrefsTable& values, const PrefsKeys& changed) {
  try {
    Execute("BEGIN IMMEDIATE");
    for (const std::string& key : changed) {
      const auto found = values.find(key);
      found == values.end() ? Erase(key) : Put(key, found->second);
    }
    Execute("COMMIT");
  } catch (const StorageError&) {
    // The result is ignored: the transaction may never have begun, or SQLite may have rolled it
    // back by itself, and the first error is the one to report.
    sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

// With `SQLITE_STATIC`, SQLite keeps pointers and makes no copies, so key and value must stay
// unchanged until `Run` has stepped the statement.
void PrefsDatabase::Put(const std::string& key, const PrefsValue& value) {
  sqlite3_bind_text64(_put.get(), 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
  if (const auto* text = std::get_if<std::string>(&value)) {
    sqlite3_bind_text64(_put.get(), 2, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
  } else if (const auto* real = std::get_if<double>(&value)) {
    sqlite3_bind_double(_put.get(), 2, *real);
  } else {
    sqlite3_bind_int64(_put.get(), 2, std::get<std::int64_t>(value));
  }
  Run(_put);
}

void PrefsDatabase::Erase(const std::string& key) {
  sqlite3_bind_text64(_erase.get(), 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
  Run(_erase);
}

void PrefsDatabase::SyncInBackground() {
  if (!_syncer.joinable()) _syncer = std::jthread([this](std::stop_token stop) { SyncUntilStopped(stop); });
  _syncAsked = true;
  _syncAsked.notify_one();
}

void PrefsDatabase::SyncUntilStopped(std::stop_token stop) {
  // SQLite holds no locks on the log itself, so opening and closing it here cannot drop any.
  const fs::path log = _file.string() + "-wal";
  while (!stop.stop_requested()) {
    _syncAsked.wait(false);
    // Cleared before the sync, so that a request made during it brings another round.
    _syncAsked = false;
    if (const FileDescriptor file(log, O_RDONLY); file) fdatasync(file.get());
  }
}

PrefsDatabase::Statement PrefsDatabase::Prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr));
  return Statement(statement);
}

void PrefsDatabase::Execute(const char* sql) {
  Check(sqlite3_exec(_connection.get(), sql, nullptr, nullptr, nullptr));
}

void PrefsDatabase::Run(const Statement& statement) {
  const int result = sqlite3_step(statement.get());
  // The reset comes before the check, which may throw: SQLite does not bind to a statement that is
  // still running.
  sqlite3_reset(statement.get());
  Check(result);
}

// Lets the successes through, as `ReadAll` tells a row from the end by them. Of the failures,
// `NoRoom` makes `Open` retry with the index in memory, `DamagedStore` makes it set the file
// aside, and a plain `StorageError`, as for a locked file, reaches the caller.
int PrefsDatabase::Check(int result) const {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
  const std::string message = fmt::format("cannot use {}: {}", _file.string(), sqlite3_errstr(result));
  // Our statements are fixed, so a plain SQL error means that the table is not ours.
  if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) {
    throw DamagedStore(message);
  }
  if (result == SQLITE_FULL || result == SQLITE_IOERR) throw NoRoom(message);
  throw StorageError(message);
}

}  // namespace engine
