/*
 * Keeps all preferences in memory behind one mutex and writes the changed ones to the database
 * once per frame. Setters and deletions record keys in changed, and CommitFrame hands those to the
 * database and clears them only on success. Save writes nothing itself: it asks the next
 * successful commit for a sync and cancels any retry wait. With no database open, values live in
 * memory alone.
 */
#include "engine/storage/prefs.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>

#include "engine/base/console.h"
#include "engine/base/shutdown.h"
#include "engine/storage/prefs_database.h"

namespace engine::Prefs {
namespace {

constexpr int kFramesBetweenRetries = 60;

struct Store {
  PrefsTable values;
  // A deleted key is listed here but absent from values, which tells a deletion from a new value.
  PrefsKeys changed;
  std::unique_ptr<PrefsDatabase> database;
  bool saveAsked = false;
  bool failing = false;
  int framesUntilRetry = 0;
};

std::mutex mutex;
Store store;

// The caller must hold the mutex, and may use the pointer only as long as it does and the entry
// stays.
const PrefsValue* Find(std::string_view key) {
  const auto found = store.values.find(key);
  return found == store.values.end() ? nullptr : &found->second;
}

std::optional<double> AsNumber(const PrefsValue& value) {
  if (const auto* integer = std::get_if<std::int64_t>(&value)) return static_cast<double>(*integer);
  if (const auto* real = std::get_if<double>(&value)) return *real;
  const std::string& text = std::get<std::string>(value);
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be a number: "12" gives 12, while "12px" and an empty text give nothing.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

template <class Number>
Number GetNumber(std::string_view key, Number defaultValue) {
  std::scoped_lock lock(mutex);
  const PrefsValue* value = Find(key);
  const auto number = value ? AsNumber(*value) : std::nullopt;
  // NaN has to go before the cast, as clamp would let it through and converting it to an integer
  // is undefined.
  if (!number || std::isnan(*number)) return defaultValue;
  using Limits = std::numeric_limits<Number>;
  // Out-of-range values stop at the limit: "3000000000" read as an int gives 2147483647. Fractions
  // are cut, so 2.9 gives 2.
  return static_cast<Number>(std::clamp<double>(*number, Limits::lowest(), Limits::max()));
}

void ForgetUnlessStored() {
  std::scoped_lock lock(mutex);
  if (!store.database) store = {};
}

void Set(std::string_view key, PrefsValue value) {
  std::scoped_lock lock(mutex);
  // Setting an equal value marks nothing as changed, so it costs no write.
  if (const PrefsValue* old = Find(key); old && *old == value) return;
  // Without a database, the first value put into an empty store arranges for the store to be
  // emptied at shutdown. ForgetUnlessStored checks again then, as a database may have been opened
  // since.
  if (!store.database && store.values.empty()) AtShutdown(ForgetUnlessStored);
  store.values.insert_or_assign(std::string(key), std::move(value));
  store.changed.emplace(key);
}

/// Returns the reason when storing has just begun to fail, for the caller to log outside the lock.
std::optional<std::string> Commit() {
  try {
    if (store.database && !store.changed.empty()) store.database->Write(store.values, store.changed);
  } catch (const StorageError& error) {
    // The changed keys and saveAsked are left as they are, so the next attempt covers them too.
    store.framesUntilRetry = kFramesBetweenRetries;
    // Only the first failure in a row is reported; a success resets the flag.
    if (std::exchange(store.failing, true)) return std::nullopt;
    return error.what();
  }
  store.changed.clear();
  store.failing = false;
  if (std::exchange(store.saveAsked, false) && store.database) store.database->SyncInBackground();
  return std::nullopt;
}

}  // namespace

int GetInt(std::string_view key, int defaultValue) { return GetNumber(key, defaultValue); }
float GetFloat(std::string_view key, float defaultValue) { return GetNumber(key, defaultValue); }

std::string GetString(std::string_view key, std::string_view defaultValue) {
  std::scoped_lock lock(mutex);
  const PrefsValue* value = Find(key);
  if (!value) return std::string(defaultValue);
  return std::visit([](const auto& each) { return fmt::to_string(each); }, *value);
}

bool HasKey(std::string_view key) {
  std::scoped_lock lock(mutex);
  return Find(key) != nullptr;
}

void SetInt(std::string_view key, int value) { Set(key, std::int64_t{value}); }
void SetFloat(std::string_view key, float value) { Set(key, double{value}); }
void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void DeleteKey(std::string_view key) {
  std::scoped_lock lock(mutex);
  if (store.values.erase(std::string(key)) > 0) store.changed.emplace(key);
}

void DeleteAll() {
  std::scoped_lock lock(mutex);
  // The keys must be noted before the values go, or the database would not learn which to delete.
  for (const auto& [key, value] : store.values) store.changed.insert(key);
  store.values.clear();
}

void Save() {
  std::scoped_lock lock(mutex);
  store.saveAsked = true;
  store.framesUntilRetry = 0;
}

bool CommitFrame() {
  std::unique_lock lock(mutex);
  // After a failure sets the count to 60, the next 59 calls answer false without trying and the
  // 60th tries again.
  if (store.framesUntilRetry > 0 && --store.framesUntilRetry > 0) return false;
  const auto failure = Commit();
  const bool stored = !store.failing;
  // The mutex is not recursive, so if logging led back into Prefs with the lock held, it would
  // deadlock.
  lock.unlock();
  if (failure) Console::Error(*failure);
  return stored;
}

void Open(const std::filesystem::path& file) {
  // Flushes to the previous database and empties the store, so values set while none was open are
  // not carried into the new one. If opening throws, the store stays empty.
  Close();
  Store opened;
  opened.database = PrefsDatabase::Open(file, opened.values);
  std::scoped_lock lock(mutex);
  store = std::move(opened);
}

void Close() {
  // Ends any retry wait, so the CommitFrame below makes a last attempt instead of returning early.
  Save();
  CommitFrame();
  std::scoped_lock lock(mutex);
  store = {};
}

}  // namespace engine::Prefs
